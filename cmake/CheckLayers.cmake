# Fails when an include points up or sideways. The linker catches calls; this catches headers.

function(forbid folder pattern)
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "^#include [<\"](${pattern})")
        foreach(line IN LISTS lines)
            message(SEND_ERROR "${file} may not ${line}")
        endforeach()
    endforeach()
endfunction()

forbid(src/engine "game/|standin/|app/")
forbid(src/game "standin/|app/|SDL|GLES|GL/|EGL")
forbid(src/standin "game/|app/")
