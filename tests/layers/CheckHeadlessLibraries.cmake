# The executable and the plug-in load no window or sound libraries of their own:
# the headless commands would pay for loading them (and everything below them)
# at every start. The studio's windows and the plug-in's dialogs are modules
# loaded on demand. Fails when a file needs Qt Gui, Qt Widgets or Qt Multimedia.
foreach(file IN LISTS FILES)
    execute_process(COMMAND ${READELF} -d ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot read ${file}")
    endif()
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" needed "${dynamic}")
    foreach(entry IN LISTS needed)
        if(entry MATCHES "Qt6(Gui|Widgets|Multimedia)")
            message(FATAL_ERROR "${file} needs ${entry}")
        endif()
    endforeach()
    message(STATUS "${file}: no window or sound libraries")
endforeach()
