# Run by CTest with -P: configures the probe project once per case (LAYERS, PROBE, WORK, GENERATOR
# and MAKE_PROGRAM come from tests/layers/CMakeLists.txt) and fails unless every case comes out as
# it says.
#
# Each case: a library, a library it links, and whether the table lets it. The kit is the ground
# floor of the tone editor and the studio set, which stand on it side by side: nothing of a page's
# may reach the kit, nor one page another (the studio set takes the name scan from the request
# engine below the pages, not from the librarian). The model never takes the link to the module.
set(cases
    "velmora_studioset velmora_editor refused"
    "velmora_studioset velmora_librarian refused"
    "velmora_editor_kit velmora_editor refused"
    "velmora_editor_kit velmora_studioset refused"
    "velmora_editor_kit velmora_help refused"
    "velmora_editor_kit velmora_core refused"
    "velmora_model velmora_core refused"
    "velmora_editor velmora_studioset refused"
    "velmora_editor velmora_editor_kit allowed"
    "velmora_studioset velmora_editor_kit allowed"
    "velmora_studioset velmora_requests allowed"
)

set(failures)
foreach(case IN LISTS cases)
    separate_arguments(case)
    list(GET case 0 from)
    list(GET case 1 to)
    list(GET case 2 expected)
    set(build "${WORK}/${from}-${to}")
    file(REMOVE_RECURSE "${build}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${PROBE}" -B "${build}" -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
                "-DVELMORA_LAYERS=${LAYERS}" "-DVELMORA_PROBE_FROM=${from}" "-DVELMORA_PROBE_TO=${to}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(expected STREQUAL "refused")
        if(result EQUAL 0)
            list(APPEND failures "${from} linking ${to} was let through; the table must not list it")
        elseif(NOT errors MATCHES "Against the layers of docs/ARCHITECTURE.md .*: ${from} links ${to}")
            list(APPEND failures "${from} linking ${to} failed for another reason: ${errors}")
        endif()
    elseif(NOT result EQUAL 0)
        list(APPEND failures "${from} linking ${to} was refused; the table must list it: ${errors}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" failures)
    message(FATAL_ERROR "${failures}")
endif()
