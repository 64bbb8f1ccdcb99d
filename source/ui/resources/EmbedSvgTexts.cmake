# Writes the interface's drawings as C++ definitions, one `const wxString resSvg<Name>` per file
# <Name>.svg, for Resources.cpp to include. Run at build time:
#   cmake -DOUTPUT=<file> -P EmbedSvgTexts.cmake <file.svg>...
# The drawings must be plain ASCII (the text is read back as ASCII) and must not hold the raw
# string's closing delimiter.
set(delimiter "svgtext")
set(text "// Made at build time from source/ui/resources/*.svg; edit those files, not this one.\n")
math(EXPR last "${CMAKE_ARGC} - 1")
set(files "")
foreach(i RANGE 0 ${last})
  set(arg "${CMAKE_ARGV${i}}")
  if(arg MATCHES "\\.svg$")
    list(APPEND files "${arg}")
  endif()
endforeach()
list(SORT files)
foreach(file IN LISTS files)
  get_filename_component(name "${file}" NAME_WE)
  file(READ "${file}" svg)
  string(FIND "${svg}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} holds the text )${delimiter}\" and cannot be embedded")
  endif()
  string(APPEND text "const wxString resSvg${name} = wxString::FromAscii(R\"${delimiter}(${svg})${delimiter}\");\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
