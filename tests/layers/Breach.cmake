# cmake -DCASE=<name> -DMODULE=cmake/Layers.cmake -DWORK=<folder> -DGENERATOR=... -DCOMPILER=... -P Breach.cmake
# Writes a small tree of layered libraries, breaks one rule of the layers in it (or none, for
# "Sound"), configures it and checks its includes, and fails unless the build refuses the breach
# with the expected message (or, for "Sound", accepts the tree).
cmake_minimum_required(VERSION 3.25)

# The tree: folder, library, links. The folder's header is named after its last part.
set(libraries
  "src/vb|qv_vb|Qt6::Core"
  "src/ui|qv_ui|Qt6::Widgets qv_vb"
  "src/common/helpers|qv_common_helpers|qv_vb Qt6::Core"
  "src/common|qv_common|qv_common_helpers qv_ui"
  "src/common/captions|qv_captions|qv_common"
  "src/app|qv_app|qv_captions"
  "src/draws/engine|qv_draw_engine|qv_common_helpers"
  "src/draws|qv_draws|qv_draw_engine qv_captions"
  "src/tournaments|qv_tournaments|qv_captions")
set(layers "src/vb" "src/ui" "src/common/helpers" "src/common" "src/common/captions" "src/app"
  "src/draws/engine" "src/draws src/tournaments")

# The breaches: a line added to a file, the step that must refuse it and what it must say.
set(refused_at "")
function(breach name file line step expected)
  if(CASE STREQUAL "${name}")
    set(breached_file ${file} PARENT_SCOPE)
    set(breach_line "${line}" PARENT_SCOPE)
    set(refused_at ${step} PARENT_SCOPE)
    set(expected_message "${expected}" PARENT_SCOPE)
  endif()
endfunction()
breach(AnIncludeOfTheParentFolder src/draws/engine/engine.cpp [[#include "../draws.h"]] build
  [[src/draws/engine/engine\.cpp:3: #include "\.\./draws\.h" finds src/draws/draws\.h, a header of qv_draws, which qv_draw_engine does not link]])
breach(AClimbInsideCommon src/common/helpers/helpers.cpp [[#include "../common.h"]] build
  [[src/common/helpers/helpers\.cpp:3: #include "\.\./common\.h" finds src/common/common\.h, a header of qv_common, which qv_common_helpers does not link]])
breach(AWindingSpelling src/draws/engine/engine.h [[#include "./../engine/../../common/captions/captions.h"]] build
  [[src/draws/engine/engine\.h:2: #include "[./a-z]*captions\.h" finds src/common/captions/captions\.h, a header of qv_captions, which qv_draw_engine does not link]])
breach(AnIncludeOfAFolderInside src/common/common.cpp [[#include "captions/captions.h"]] build
  [[src/common/common\.cpp:4: #include "captions/captions\.h" finds src/common/captions/captions\.h, a header of qv_captions, which qv_common does not link]])
breach(AnIncludeOfALibraryNotLinked src/draws/engine/engine.cpp [[#include "ui/ui.h"]] build
  [[#include "ui/ui\.h" finds src/ui/ui\.h, a header of qv_ui, which qv_draw_engine does not link]])
breach(AFileOutsideTheLibraries src/app/app.cpp [[#include "../../notes/notes.h"]] build
  [[#include "\.\./\.\./notes/notes\.h" finds notes/notes\.h, which is no library's header]])
breach(ALinkToASibling src/draws/CMakeLists.txt [[target_link_libraries(qv_draws PUBLIC qv_tournaments)]] configure
  [[qv_draws links qv_tournaments \(src/tournaments\), which is not below it: both are of one layer]])
breach(ALinkUpwards src/app/CMakeLists.txt [[target_link_libraries(qv_app PRIVATE qv_draws)]] configure
  [[qv_app links qv_draws \(src/draws\), which is not below it: it is of a higher layer]])
breach(APlainLibraryLinkingWidgets src/draws/engine/CMakeLists.txt [[target_link_libraries(qv_draw_engine PRIVATE Qt6::Widgets)]] configure
  [[qv_draw_engine is a plain library: it brings Qt6::Widgets, where]])
breach(APlainLibraryThroughItsHelpers src/common/helpers/CMakeLists.txt [[target_link_libraries(qv_common_helpers PUBLIC qv_ui)]] configure
  [[qv_draw_engine is a plain library: it brings qv_ui through qv_common_helpers]])
breach(ALinkToATargetOfTheProject src/draws/CMakeLists.txt [[target_link_libraries(qv_draws PUBLIC qv_tool)]] configure
  [[qv_draws links qv_tool, which is neither a library of src/ nor from outside the project]])
breach(ASecondLibraryInAFolder src/common/CMakeLists.txt [[qv_library(qv_more SOURCES common.cpp)]] configure
  [[qv_more would be a second library of src/common, beside qv_common]])
if(NOT CASE STREQUAL "Sound" AND NOT refused_at)
  message(FATAL_ERROR "no breach named ${CASE}")
endif()

set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${WORK})
list(JOIN layers "\" \"" quoted_layers)
set(folders)
foreach(entry IN LISTS libraries)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 folder)
  list(APPEND folders ${folder})
endforeach()
file(WRITE ${tree}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(LayeredTree LANGUAGES CXX)
add_library(Qt6::Core INTERFACE IMPORTED)
add_library(Qt6::Widgets INTERFACE IMPORTED)
add_library(qv_tool INTERFACE)
include(${MODULE})
set(QV_LAYERS \"${quoted_layers}\")
set(QV_PLAIN_FOLDERS src/common/helpers src/draws/engine)
set(QV_PLAIN_BASE Qt6::Core qv_vb qv_common_helpers)
foreach(folder ${folders})
  add_subdirectory(\${folder})
endforeach()
qv_check_layers()
")
file(WRITE ${tree}/notes/notes.h "#pragma once\n")
set(checks)
foreach(entry IN LISTS libraries)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 folder)
  list(GET entry 1 library)
  list(GET entry 2 links)
  get_filename_component(part ${folder} NAME)
  file(RELATIVE_PATH from_src ${tree}/src ${tree}/${folder})
  set(includes "")
  string(REPLACE " " ";" links "${links}")
  foreach(linked IN LISTS links)
    foreach(other IN LISTS libraries)
      if(other MATCHES "^src/([^|]+)\\|${linked}\\|")
        get_filename_component(other_part ${CMAKE_MATCH_1} NAME)
        string(APPEND includes "#include \"${CMAKE_MATCH_1}/${other_part}.h\"\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE ${tree}/${folder}/${part}.h "#pragma once\n")
  file(WRITE ${tree}/${folder}/${part}.cpp "#include \"${part}.h\"\n${includes}")
  file(WRITE ${tree}/${folder}/CMakeLists.txt "qv_library(${library} SOURCES ${part}.cpp LINKS ${links})\n")
  list(APPEND checks ${library}_includes)
endforeach()
if(refused_at)
  file(APPEND ${tree}/${breached_file} "${breach_line}\n")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER}
  RESULT_VARIABLE configure_failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configure_failed)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target ${checks}
    RESULT_VARIABLE build_failed OUTPUT_VARIABLE build_output ERROR_VARIABLE build_output)
  string(APPEND output "${build_output}")
endif()
string(REGEX REPLACE "[ \n]+" " " flat_output "${output}")

if(NOT refused_at)
  if(configure_failed OR build_failed)
    message(FATAL_ERROR "the sound tree is refused:\n${output}")
  endif()
elseif(refused_at STREQUAL "configure" AND NOT configure_failed)
  message(FATAL_ERROR "the configure step let the breach through:\n${output}")
elseif(refused_at STREQUAL "build" AND (configure_failed OR NOT build_failed))
  message(FATAL_ERROR "the check of the includes let the breach through:\n${output}")
elseif(NOT flat_output MATCHES "${expected_message}")
  message(FATAL_ERROR "refused, but not saying \"${expected_message}\":\n${output}")
endif()
