# Checks that every source under SOURCE_DIR includes headers only from its
# own layer and from the layers to its left:
#   core <- army <- battle <- files <- ui <- ui/qt, cli <- app
# (files needs no battle, and the two front ends know nothing of each other).
# Run as: cmake -DSOURCE_DIR=<src> -P LayerIncludes.cmake
cmake_policy(SET CMP0057 NEW)

set(allowed_core core)
set(allowed_army core army)
set(allowed_battle core army battle)
set(allowed_files core army files)
set(allowed_ui core army battle files ui)
set(allowed_ui_qt core army battle files ui ui/qt)
set(allowed_cli core army battle files ui cli)
set(allowed_app core army battle files ui ui/qt cli)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
set(checked 0)
foreach(source ${sources})
  get_filename_component(folder ${source} DIRECTORY)
  string(REPLACE "/" "_" layer "${folder}")
  if(NOT DEFINED allowed_${layer})
    string(APPEND faults "\n  ${source}: in no layer")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    get_filename_component(from ${header} DIRECTORY)
    if(from STREQUAL "")
      string(APPEND faults "\n  ${source}: \"${header}\" names no layer")
    elseif(NOT from IN_LIST allowed_${layer})
      string(APPEND faults "\n  ${source}: \"${header}\" is not a layer to its left")
    endif()
    math(EXPR checked "${checked} + 1")
  endforeach()
endforeach()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "Includes against the layer order:${faults}")
endif()
message(STATUS "${checked} includes follow the layer order")
