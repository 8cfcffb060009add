# The one-way dependencies of docs/ARCHITECTURE.md ("Folders and libraries"): the libraries of ours
# that each library may link. CMake takes any link, a cycle between static libraries or one page
# linking another included, and the include roots would follow it; so configuring fails on a link
# that is not here (velmora_check_layers, called once every library is made), and a new dependency is
# a change to this table and to the document together. tests/layers configures a project of its own
# over this file to show that a link the table does not list is refused.
set(_velmora_pages velmora_librarian velmora_editor velmora_studioset velmora_surround)
set(_velmora_below_pages velmora_base velmora_data velmora_platform velmora_catalogue velmora_core_base velmora_core
    velmora_model velmora_requests)
set(VELMORA_MAY_LINK_velmora_base "")
set(VELMORA_MAY_LINK_velmora_data "")
set(VELMORA_MAY_LINK_velmora_platform velmora_base)
set(VELMORA_MAY_LINK_velmora_catalogue velmora_base velmora_data)
set(VELMORA_MAY_LINK_velmora_core_base "")
set(VELMORA_MAY_LINK_velmora_core velmora_base velmora_platform velmora_catalogue velmora_core_base)
set(VELMORA_MAY_LINK_velmora_model velmora_base velmora_data velmora_catalogue velmora_core_base)
# The conversations with the module that pages share; unlike the core, they may take the model's facts.
set(VELMORA_MAY_LINK_velmora_requests velmora_base velmora_data velmora_platform velmora_catalogue velmora_core_base
    velmora_core velmora_model)
set(VELMORA_MAY_LINK_velmora_help velmora_base velmora_data)
# What the tone editor's pages and the studio set's are made of (src/editor/kit): its ground floor. It
# takes the module's facts from the model and needs neither a page, nor the help, nor the link to the
# module.
set(VELMORA_MAY_LINK_velmora_editor_kit velmora_base velmora_data velmora_catalogue velmora_core_base velmora_model)
foreach(page IN LISTS _velmora_pages)
    set(VELMORA_MAY_LINK_${page} ${_velmora_below_pages})
endforeach()
list(APPEND VELMORA_MAY_LINK_velmora_editor velmora_help velmora_editor_kit)
# The studio set's pages are made of the tone editor's kit, which does not link it back; the tone
# editor itself it may not link. (The name scan its entry shares with the main page is the request
# engine's, below the pages.)
list(APPEND VELMORA_MAY_LINK_velmora_studioset velmora_help velmora_editor_kit)
# Never core: a test peer that shared the program's framing or parsing would agree with its mistakes.
set(VELMORA_MAY_LINK_velmora_sim velmora_base velmora_data velmora_platform)
set(VELMORA_MAY_LINK_velmora_app ${_velmora_below_pages} velmora_help ${_velmora_pages})

function(velmora_check_layers)
    get_property(libs GLOBAL PROPERTY VELMORA_LIBRARIES)
    set(wrong)
    foreach(lib IN LISTS libs)
        if(NOT DEFINED VELMORA_MAY_LINK_${lib})
            list(APPEND wrong "${lib} has no place in the table")
            continue()
        endif()
        get_target_property(type ${lib} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(links ${lib} INTERFACE_LINK_LIBRARIES)
        else()
            get_target_property(links ${lib} LINK_LIBRARIES)
        endif()
        if(NOT links)
            continue()
        endif()
        foreach(link IN LISTS links)
            if(link MATCHES "^velmora_" AND NOT link IN_LIST VELMORA_MAY_LINK_${lib})
                list(APPEND wrong "${lib} links ${link}")
            endif()
        endforeach()
    endforeach()
    if(wrong)
        list(JOIN wrong "; " wrong)
        message(FATAL_ERROR "Against the layers of docs/ARCHITECTURE.md (the table in cmake/velmora_layers.cmake): ${wrong}")
    endif()
endfunction()
