// The browser's build played in headless Chromium (WebGL through SwiftShader)
// as a player plays it, over the DevTools protocol:
//   node --experimental-websocket page-test.mjs SITE REPLAY DATA [CHROMIUM]
// SITE is the built page's folder, REPLAY the replay runner, DATA the data
// folder it plays and CHROMIUM the browser ("chromium" unless named). The
// page loads without a console error; its start click runs the intro, Escape
// skips it, a click on start begins play; Right, Up and a click walk, jump
// and fire; the menu and the HUD look as the replay runner draws them; the
// game keeps 100 frames a second; quitting from the menu shows the closing
// page and keeps the settings the page put in place.
import {spawn} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {extname, join, normalize} from 'node:path';
import {inflateSync} from 'node:zlib';

const [site, replayProgram, dataFolder, browserProgram = 'chromium'] = process.argv.slice(2);
if (!dataFolder) {
    console.error('usage: page-test.mjs SITE REPLAY DATA [CHROMIUM]');
    process.exit(2);
}
const work = mkdtempSync(join(tmpdir(), 'roz-web-'));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---- the page's folder served on a free loopback port

const types = {
    '.html': 'text/html',
    '.js': 'text/javascript',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream'
};

function serve(folder) {
    const server = createServer((request, response) => {
        const asked = new URL(request.url, 'http://x').pathname;
        const path = asked.endsWith('/') ? asked + 'index.html' : asked;
        try {
            const body = readFileSync(join(folder, normalize(decodeURIComponent(path))));
            response.writeHead(200, {'Content-Type': types[extname(path)] ?? 'text/plain'});
            response.end(body);
        } catch {
            console.log(`server: nothing at ${path}`);
            response.writeHead(404).end();
        }
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- Chromium and a DevTools-protocol client

function launchChromium() {
    const flags = [
        '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
        '--remote-debugging-port=0', `--user-data-dir=${join(work, 'profile')}`, '--no-first-run',
        '--no-default-browser-check', '--mute-audio', '--window-size=1024,768',
        '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
        '--disable-backgrounding-occluded-windows', '--disable-dev-shm-usage'
    ];
    // Chromium's sandbox refuses to run as root, as CI does.
    if (process.getuid() === 0)
        flags.push('--no-sandbox');
    const browser =
        spawn(browserProgram, [...flags, 'about:blank'], {stdio: ['ignore', 'ignore', 'pipe']});
    return new Promise((resolve, reject) => {
        let output = '';
        const timer =
            setTimeout(() => reject(new Error(`Chromium did not start:\n${output}`)), 30000);
        browser.stderr.on('data', (chunk) => {
            output += chunk;
            const address = output.match(/DevTools listening on (ws:\/\/\S+)/);
            if (address) {
                clearTimeout(timer);
                resolve({browser, address: address[1]});
            }
        });
        browser.on('exit', () => reject(new Error(`Chromium exited:\n${output}`)));
    });
}

class DevTools {
    constructor(address) {
        this.socket = new WebSocket(address);
        this.next = 1;
        this.waiting = new Map();
        this.listeners = [];
        this.socket.addEventListener('message', (event) => this.receive(JSON.parse(event.data)));
        this.socket.addEventListener('close', () => {
            for (const call of this.waiting.values())
                call.fail('Chromium went away');
        });
    }
    opened() {
        return new Promise((resolve, reject) => {
            this.socket.addEventListener('open', resolve);
            this.socket.addEventListener(
                'error', () => reject(new Error('no DevTools connection')));
        });
    }
    receive(message) {
        const call = this.waiting.get(message.id);
        if (!call)
            return this.listeners.forEach((listen) => listen(message));
        this.waiting.delete(message.id);
        if (message.error)
            call.fail(message.error.message);
        else
            call.resolve(message.result);
    }
    // A page that hangs fails the call instead of the whole test.
    send(method, params = {}) {
        const id = this.next++;
        this.socket.send(JSON.stringify({id, method, params, sessionId: this.session}));
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => this.waiting.get(id)?.fail('no answer in 30 s'), 30000);
            const fail = (why) => {
                this.waiting.delete(id);
                reject(new Error(`${method}: ${why}`));
            };
            this.waiting.set(id, {
                fail,
                resolve: (result) => {
                    clearTimeout(timer);
                    resolve(result);
                }
            });
        });
    }
    event(method) {
        return new Promise((resolve) => this.listeners.push((message) => {
            if (message.method === method)
                resolve(message.params);
        }));
    }
    async evaluate(expression) {
        const {result, exceptionDetails} = await this.send(
            'Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
        if (exceptionDetails)
            throw new Error(`${expression}: ${exceptionDetails.exception?.description}`);
        return result.value;
    }
}

let page;  // the DevTools session of the game's page

// ---- the player's hands

const keys = {
    escape: ['Escape', 27],
    right: ['ArrowRight', 39],
    up: ['ArrowUp', 38]
};
async function key(type, [name, keyCode]) {
    await page.send(
        'Input.dispatchKeyEvent', {type, key: name, code: name, windowsVirtualKeyCode: keyCode});
}
async function tap(which) {
    await key('keyDown', which);
    await sleep(50);
    await key('keyUp', which);
}
async function pointAt(x, y) {
    await page.send('Input.dispatchMouseEvent', {type: 'mouseMoved', x, y});
}
async function click(x, y) {
    await pointAt(x, y);
    for (const type of ['mousePressed', 'mouseReleased'])
        await page.send('Input.dispatchMouseEvent', {type, x, y, button: 'left', clickCount: 1});
}

// ---- what the game says of itself

const frames = () => page.evaluate('Module._roz_web_frames()');
const trace = async () =>
    JSON.parse(await page.evaluate('Module.UTF8ToString(Module._roz_web_trace())'));

async function waitFor(what, test, seconds = 10) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const value = await test();
        if (value)
            return value;
        if (Date.now() > end)
            throw new Error(`timed out waiting for ${what}`);
        await sleep(20);
    }
}
const waitForScreen = (screen, what, seconds = 5) => waitFor(what, async () => {
    const t = await trace();
    return t.screen === screen && t;
}, seconds);
async function waitFrames(count) {
    const from = await frames();
    await waitFor(`${count} frames`, async () => (await frames()) >= from + count);
}

// ---- pictures: PNG decoding (8-bit RGB or RGBA, not interlaced) and comparing

function decodePng(bytes) {
    let offset = 8, width, height, channels;
    const data = [];
    while (offset < bytes.length) {
        const length = bytes.readUInt32BE(offset),
              type = bytes.toString('latin1', offset + 4, offset + 8);
        const chunk = bytes.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            [width, height] = [chunk.readUInt32BE(0), chunk.readUInt32BE(4)];
            channels = {2: 3, 6: 4}[chunk[9]];
            if (chunk[8] !== 8 || !channels || chunk[12] !== 0)
                throw new Error('unsupported PNG');
        }
        if (type === 'IDAT')
            data.push(chunk);
        offset += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data)), stride = width * channels;
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)],
              row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const at = y * stride + i;
            const left = i >= channels ? pixels[at - channels] : 0,
                  up = y ? pixels[at - stride] : 0;
            const upLeft = y && i >= channels ? pixels[at - stride - channels] : 0;
            const paeth = () => {
                const p = left + up - upLeft,
                      [a, b, c] = [left, up, upLeft].map((v) => Math.abs(p - v));
                return a <= b && a <= c ? left : b <= c ? up : upLeft;
            };
            const predicted = [0, left, up, (left + up) >> 1, filter === 4 ? paeth() : 0][filter];
            pixels[at] = row[i] + predicted;
        }
    }
    return {width, height, channels, pixels};
}

// The share of pixels in the region whose colour differs by more than a
// little in some channel.
function differingShare(a, b, [left, top, width, height]) {
    let differing = 0;
    for (let y = top; y < top + height; ++y) {
        for (let x = left; x < left + width; ++x) {
            const at = (image) => (y * image.width + x) * image.channels;
            for (let c = 0; c < 3; ++c) {
                if (Math.abs(a.pixels[at(a) + c] - b.pixels[at(b) + c]) > 40) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing / (width * height);
}

async function screenshot(name) {
    const {data} = await page.send(
        'Page.captureScreenshot',
        {format: 'png', clip: {x: 0, y: 0, width: 1024, height: 768, scale: 1}});
    const bytes = Buffer.from(data, 'base64');
    writeFileSync(join(work, `${name}.png`), bytes);
    return decodePng(bytes);
}

// The replay runner's pictures of the same screens: the menu with the pointer
// on start, and play with the aiming cross where the test fires.
function replayScreens() {
    const script = '100 tap ESCAPE\n300 mouse 750 220\n500 tap LBUTTON\n700 mouse 900 300\n';
    writeFileSync(join(work, 'screens.txt'), script);
    const runner = spawn(
        replayProgram,
        [
            '--data', dataFolder, '--script', join(work, 'screens.txt'), '--frames', '800',
            '--screenshot', `450:${join(work, 'replay-menu.png')}`, '--screenshot',
            `790:${join(work, 'replay-play.png')}`
        ],
        {stdio: 'inherit'});
    return new Promise(
        (resolve, reject) => runner.on(
            'exit',
            (status) => status === 0 ?
                resolve((name) => decodePng(readFileSync(join(work, `replay-${name}.png`)))) :
                reject(new Error(`the replay runner failed (${status})`))));
}

function compare(name, shown, replayed, regions) {
    for (const [part, region, most] of regions) {
        const share = differingShare(shown, replayed, region);
        console.log(`${name}, ${part}: ${(share * 100).toFixed(2)} % of the pixels differ`);
        if (share > most)
            throw new Error(`the ${name}'s ${part} differs from the replay runner's`);
    }
}

// ---- the play, step by step

const seededSettings = '# left by the test\n[sound]\nmusic = 40\n';
const errors = [];  // the page's console errors and uncaught exceptions
let replayed;       // the replay runner's pictures, by name, once it has drawn them

// What the page says goes to the test's output too, for a failure's story.
function listenToThePage() {
    const report = (text, isError) => {
        console.log(`page: ${text}`);
        if (isError)
            errors.push(text);
    };
    page.listeners.push(({method, params}) => {
        if (method === 'Runtime.exceptionThrown')
            report(
                params.exceptionDetails.exception?.description ?? params.exceptionDetails.text,
                true);
        if (method === 'Runtime.consoleAPICalled')
            report(
                params.args.map((a) => a.value ?? a.description).join(' '),
                params.type === 'error');
        if (method === 'Log.entryAdded')
            report(params.entry.text, params.entry.level === 'error');
    });
}

// The steps, in order, each named for what it shows.
const steps = [];
const step = (name, run) => steps.push({name, run});

// The centre of the element, once it shows: a hidden one has no size.
const centreOf = (selector) => page.evaluate(`(() => {
    const box = document.querySelector("${selector}").getBoundingClientRect();
    return box.width > 0 && [box.x + box.width / 2, box.y + box.height / 2];
})()`);

step('the page loads, its canvas over the whole window', async () => {
    listenToThePage();
    for (const domain of ['Runtime', 'Log', 'Page'])
        await page.send(`${domain}.enable`);
    await page.send(
        'Emulation.setDeviceMetricsOverride',
        {width: 1024, height: 768, deviceScaleFactor: 1, mobile: false});
    const settings = JSON.stringify(seededSettings);
    await page.send(
        'Page.addScriptToEvaluateOnNewDocument',
        {source: `localStorage.setItem("rozevurivi/settings.ini", ${settings})`});
    const loaded = page.event('Page.loadEventFired');
    await page.send('Page.navigate', {url: `http://127.0.0.1:${page.port}/`});
    await loaded;
    const canvas = await page.evaluate(
        '(({x, y, width, height}) => `${x} ${y} ${width} ${height}`)' +
        '(Module.canvas.getBoundingClientRect())');
    if (canvas !== '0 0 1024 768')
        throw new Error(`the canvas's x, y, width and height are ${canvas}`);
});

step('a click on the start overlay starts the intro', async () => {
    await click(...await waitFor('the start button', () => centreOf('#play'), 60));
    await waitForScreen(2, 'the intro');
    await waitFrames(100);
    const {screen, introPhase} = await trace();
    if (screen !== 2 || introPhase == null)
        throw new Error('the intro did not run');
});

step('Escape skips the intro', async () => {
    await tap(keys.escape);
    await waitForScreen(1, 'the menu');
});

step('the menu looks as the replay runner draws it', async () => {
    await pointAt(750, 220);
    await waitFrames(200);  // the gun turns towards start
    compare(
        'menu', await screenshot('menu'), (await replayed)('menu'),
        [['whole screen', [0, 0, 1024, 768], 0.02]]);
});

step('a click on start begins play', async () => {
    await click(750, 220);
    await waitForScreen(3, 'play');
});

step('Right walks', async () => {
    const standing = await waitFor('the hero on the ground', async () => {
        const {hero} = await trace();
        return !hero.airborne && hero;
    });
    await key('keyDown', keys.right);
    await waitFrames(30);
    await key('keyUp', keys.right);
    const {hero} = await trace();
    if (!(hero.x > standing.x))
        throw new Error(`x went from ${standing.x} to ${hero.x}`);
});

step('Up jumps', async () => {
    const standing = (await trace()).hero;
    let highest = standing.y;
    await tap(keys.up);
    const landed = await waitFor('the hero back on the ground', async () => {
        const {hero} = await trace();
        highest = Math.min(highest, hero.y);
        return highest < standing.y - 30 && !hero.airborne && hero;
    });
    if (Math.abs(landed.y - standing.y) > 1)
        throw new Error(`the jump from y ${standing.y} landed at y ${landed.y}`);
});

step('a click fires', async () => {
    await click(900, 300);
    await waitFor('a shot', async () => (await trace()).shots.some(({kind}) => kind === 'Bullet'));
});

step('the HUD looks as the replay runner draws it', async () => {
    await waitFrames(100);
    compare('level', await screenshot('level'), (await replayed)('play'), [
        ['HUD at the top', [0, 0, 1024, 128], 0.01],
        ['HUD at the bottom', [0, 640, 1024, 128], 0.01],
    ]);
});

step('the game runs 100 frames a second', async () => {
    const [before, start] = [await frames(), Date.now()];
    await sleep(10000);
    const rate = ((await frames()) - before) * 1000 / (Date.now() - start);
    console.log(`${rate.toFixed(2)} game frames a second over 10 s`);
    if (Math.abs(rate - 100) > 2)
        throw new Error('not within 2 %');
});

step('quitting from the menu shows the closing page and keeps the settings', async () => {
    await tap(keys.escape);
    await waitForScreen(1, 'the menu');
    await click(760, 400);
    await waitFor('the closing page', () => centreOf('#again'));
    const kept = await page.evaluate('localStorage.getItem("rozevurivi/settings.ini")');
    if (kept === seededSettings || !/^music = 40$/m.test(kept))
        throw new Error(`the page kept these settings:\n${kept}`);
});

step('the page\'s console reported no error', async () => {
    if (errors.length)
        throw new Error(errors.join('\n'));
});

step('a message box of the game is a dialog of the page, and play goes on', async () => {
    const loaded = page.event('Page.loadEventFired');
    await page.send('Page.navigate', {url: `http://127.0.0.1:${page.port}/`});
    await loaded;
    const start = await waitFor('the start button', () => centreOf('#play'), 60);
    await page.evaluate('FS.unlink("/Levels/level01.tuvilvl")');
    await click(...start);
    await waitFor('the dialog', () => centreOf('#message'));
    const shown = await page.evaluate('$("#message h2").textContent + ": " + $("#message p").textContent');
    if (shown !== 'Error: Ajajaj, hittar inte leveln..')
        throw new Error(`the dialog says ${shown}`);
    await click(...await centreOf('#message button'));
    await waitFor('the dialog closed', async () => !(await centreOf('#message')));
    await waitForScreen(2, 'the intro');
    await waitFrames(50);
});

const server = await serve(site);
let chromium;
try {
    replayed = replayScreens();
    replayed.catch(() => {});  // reported where a step waits for it
    chromium = await launchChromium();
    page = new DevTools(chromium.address);
    await page.opened();
    page.port = server.address().port;
    const {targetId} = await page.send('Target.createTarget', {url: 'about:blank'});
    page.session = (await page.send('Target.attachToTarget', {targetId, flatten: true})).sessionId;
    for (const {name, run} of steps) {
        try {
            await run();
        } catch (error) {
            throw new Error(`${name}: ${error.message}`);
        }
        console.log(`ok: ${name}`);
    }
} catch (error) {
    console.error(`FAILED ${error.message}\n(the pictures are in ${work})`);
    process.exitCode = 1;
} finally {
    if (chromium) {
        const closed = new Promise((resolve) => chromium.browser.on('exit', resolve));
        chromium.browser.kill();
        await closed;
    }
    server.close();
    // Chromium's helper processes may still be writing its profile as they
    // leave; what they leave behind is only a temporary folder.
    try {
        rmSync(join(work, 'profile'), {recursive: true, force: true, maxRetries: 10});
        if (!process.exitCode)
            rmSync(work, {recursive: true, force: true});
    } catch (error) {
        console.log(`${work} stays: ${error.message}`);
    }
}
