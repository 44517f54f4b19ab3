# The game in the browser: rozevurivi.js and rozevurivi.wasm, the data packed
# into rozevurivi.data, and the page that loads them (index.html), all in
# ROZ_WEB_DIR, ready to be served as they are (scripts/web serve).
set(ROZ_WEB_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page and the program are put")

# The data is a desktop build's, which generates it (ROZ_DATA_DIR).
set(web_data_folders GameImages Audio Levels)
foreach(folder ${web_data_folders})
    if(NOT IS_DIRECTORY ${ROZ_DATA_DIR}/${folder})
        message(FATAL_ERROR "No ${folder} in ROZ_DATA_DIR (${ROZ_DATA_DIR}): build the data in a "
                            "desktop build (its game_data target) and name its data folder")
    endif()
    # Packed into the root folder, Emscripten's working folder, where the game
    # looks for its data first.
    list(APPEND web_data_packing "SHELL:--preload-file ${ROZ_DATA_DIR}/${folder}@/${folder}")
    file(GLOB_RECURSE folder_files CONFIGURE_DEPENDS ${ROZ_DATA_DIR}/${folder}/*)
    list(APPEND web_data_files ${folder_files})
endforeach()

# PageTrace.cpp gives the page the replay trace of the latest frame, for its test.
add_executable(rozevurivi app/main.cpp tools/replay/Trace.cpp tools/replay/PageTrace.cpp)
target_link_libraries(rozevurivi PRIVATE rozevurivi_game platform_web)
set(web_exit_script ${CMAKE_CURRENT_LIST_DIR}/MainExit.js)
target_link_options(rozevurivi PRIVATE
    -O2
    # The engine waits inside its start for the browser's frame loop to end,
    # so that main goes on after it as on the desktop.
    -sASYNCIFY
    -sALLOW_MEMORY_GROWTH=1
    -lopenal
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
    # main starts from the page's start click, inside which Web Audio may start.
    -sINVOKE_RUN=0
    -sEXIT_RUNTIME=1
    "SHELL:--post-js ${web_exit_script}"
    -sEXPORTED_FUNCTIONS=_main,_roz_web_frames,_roz_web_trace
    -sEXPORTED_RUNTIME_METHODS=callMain,FS,UTF8ToString
    ${web_data_packing})
# Emscripten's optimiser runs on node, which finds Debian's acorn only here.
set_target_properties(rozevurivi PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${ROZ_WEB_DIR}
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs"
    LINK_DEPENDS "${web_exit_script};${web_data_files}")

set(web_page ${ROZ_WEB_DIR}/index.html)
add_custom_command(OUTPUT ${web_page}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/index.html ${web_page}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/index.html)
add_custom_target(web_page DEPENDS ${web_page})
add_dependencies(rozevurivi web_page)
