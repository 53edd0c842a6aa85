# Helpers that keep the layers apart.
#
# tesk_qt_free_library() declares a library of a Qt-free layer (common, plugin_sdk,
# studio/core, plugins/animation/model). Such a library never links Qt, so no Qt
# include directory is on its compile line and an #include <QSomething> fails to
# build. The layer check test (tests/layers) also scans the sources.
function(tesk_qt_free_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    set_property(GLOBAL APPEND PROPERTY TESK_QT_FREE_TARGETS ${name})
endfunction()

# Fails the configure step when a Qt-free library links a Qt target.
function(tesk_check_qt_free_targets)
    get_property(targets GLOBAL PROPERTY TESK_QT_FREE_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(libs ${target} LINK_LIBRARIES)
        if(libs)
            foreach(lib IN LISTS libs)
                if(lib MATCHES "^Qt[0-9]*::")
                    message(FATAL_ERROR "${target} belongs to a Qt-free layer but links ${lib}")
                endif()
            endforeach()
        endif()
    endforeach()
endfunction()
