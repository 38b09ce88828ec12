# A subsystem of the program's logic is one static library on QtCore:
#   rodokal_library(<name> SOURCES <files>... [PUBLIC <libraries>...] [PRIVATE <libraries>...])
# makes rodokal_<name>, which includes from src/ and links QtCore.
function(rodokal_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
  add_library(rodokal_${name} STATIC ${arg_SOURCES})
  target_include_directories(rodokal_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(rodokal_${name} PUBLIC Qt6::Core ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# The widgets of a subsystem (its gui/ folder) go into the one widget library.
function(rodokal_gui_sources)
  target_sources(rodokal_gui PRIVATE ${ARGN})
endfunction()
