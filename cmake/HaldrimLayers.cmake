# The layers of the program, lowest first: each folder under src/ and the
# layers it builds on directly. A layer may include from these and from
# everything below them; CMake links by this table and the LayerIncludes test
# checks every include against it.
#   core     data and helpers: the army record, numbers, text encodings
#   form     the headless toolkit: controls, the form, its state, Platform
#   army     the army tabs and their ratings
#   battle   the combat tab, its rules, the simulation and the odds
#   files    army files and error reports
#   ui       the window's model: layout tables, keys, menus, help topics
#   session  the whole program without a toolkit: undo, journal, reports
#   cli      haldrim-cli
#   gui      the Qt window
#   app      the two programs' main functions
set(HALDRIM_LAYERS core form army battle files ui session cli gui app)
set(HALDRIM_LAYER_USES_core "")
set(HALDRIM_LAYER_USES_form core)
set(HALDRIM_LAYER_USES_army form)
set(HALDRIM_LAYER_USES_battle army)
set(HALDRIM_LAYER_USES_files army)
set(HALDRIM_LAYER_USES_ui battle files)
set(HALDRIM_LAYER_USES_session ui)
set(HALDRIM_LAYER_USES_cli session)
set(HALDRIM_LAYER_USES_gui session)
set(HALDRIM_LAYER_USES_app cli gui)

# haldrim_layer_reach(layer out): the layer and every layer below it that it
# may include from.
function(haldrim_layer_reach layer out)
  set(reach ${layer})
  set(pending ${HALDRIM_LAYER_USES_${layer}})
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND pending ${HALDRIM_LAYER_USES_${next}})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# haldrim_layer_library(layer): the static library haldrim_<layer> of the
# folder's .cpp files, linked to the layers it builds on.
function(haldrim_layer_library layer)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
  add_library(haldrim_${layer} STATIC ${sources})
  target_include_directories(haldrim_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(used ${HALDRIM_LAYER_USES_${layer}})
    target_link_libraries(haldrim_${layer} PUBLIC haldrim_${used})
  endforeach()
  haldrim_warnings(haldrim_${layer})
endfunction()
