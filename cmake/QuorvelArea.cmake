# quorvel_area(NAME DIR DEPS ... [EXCLUDE file ...])
# Builds every .cpp of DIR (and its sub-folders) into the static library q_NAME.
# Files under DIR/resources/ are compiled in as Qt resources under ":/NAME/".
# DIR is below QUORVEL_ROOT, the project's folder (this project's by default),
# so that the fuzz build makes the same libraries from its own folder.
function(quorvel_area name dir)
  if(NOT QUORVEL_ROOT)
    set(QUORVEL_ROOT ${QUORVEL_ROOT})
  endif()
  cmake_parse_arguments(A "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${QUORVEL_ROOT}/${dir}/*.cpp ${QUORVEL_ROOT}/${dir}/*.h)
  foreach(ex IN LISTS A_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${dir}/${ex}$")
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/resources/")
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/generated/empty_${name}.cpp)
    file(WRITE ${stub} "")
    set(sources ${stub})
  endif()
  add_library(q_${name} STATIC ${sources})
  target_include_directories(q_${name} PUBLIC ${QUORVEL_ROOT}/src)
  target_link_libraries(q_${name} PUBLIC ${A_DEPS})
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${QUORVEL_ROOT}/${dir}/resources/*)
  if(resources)
    set(rel)
    foreach(f IN LISTS resources)
      file(RELATIVE_PATH r ${QUORVEL_ROOT}/${dir}/resources ${f})
      set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${r})
      list(APPEND rel ${f})
    endforeach()
    # Stored as they are: windows read their definitions at start, and
    # unpacking each cost more than the few kilobytes it saves.
    qt_add_resources(q_${name} res_${name} PREFIX "/${name}" OPTIONS --no-compress FILES ${rel})
  endif()
endfunction()
