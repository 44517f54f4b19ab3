// Linked after Emscripten's runtime (--post-js). The engine waits for each of
// the browser's frames inside main, so main first returns to the browser at
// the first wait, and returns for good only once the frame loop has ended and
// the game has shut down. Then the program exits with main's status, as on
// the desktop: the runtime ends and Module.onExit tells the page.
Module['callMain'] = ((startMain) => (args) => {
    const status = startMain(args);
    if (Asyncify.currData) {
        Asyncify.whenDone().then((finalStatus) => {
            try {
                exit(finalStatus);
            } catch (error) {
                handleException(error);  // the exit's own ExitStatus, quietly
            }
        }, handleException);
    }
    return status;
})(callMain);
