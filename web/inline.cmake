# Makes the one self-contained page: the template with every script and
# style sheet written into it, so that it needs no other file, no server
# and no network.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DPARTS="name=file;..." -P inline.cmake
# Each /*@name@*/ in the template becomes the content of its file, or of
# its files, in order, where several parts have the same name. A
# "</script" or "</style" inside a part would end its element early, so it
# is written as "<\/script" or "<\/style", which means the same in a
# script and in a style sheet's strings.
file(READ "${TEMPLATE}" page)
set(names "")
foreach(part IN LISTS PARTS)
  string(REGEX REPLACE "=.*" "" name "${part}")
  string(REGEX REPLACE "^[^=]*=" "" path "${part}")
  file(READ "${path}" content)
  if(name STREQUAL "page.js")
    # The page's own script travels without its comment lines and its
    # indentation, a third of its bytes, which every pupil's browser would
    # fetch and parse for nothing. Only a template literal that spans lines
    # could hold such a line as text: a line with an odd count of `
    # stops the build rather than lose what it holds.
    string(REGEX MATCH "(^|\n)[^`\n]*(`[^`\n]*`[^`\n]*)*`[^`\n]*(\n|$)" spanning "${content}")
    if(spanning)
      message(FATAL_ERROR "inline: ${path} has a template literal over several lines")
    endif()
    string(REGEX REPLACE "^[ ]*//[^\n]*\n" "" content "${content}")
    string(REGEX REPLACE "\n[ ]*//[^\n]*" "" content "${content}")
    string(REGEX REPLACE "\n[ ]+" "\n" content "${content}")
  endif()
  string(REPLACE "</script" "<\\/script" content "${content}")
  string(REPLACE "</style" "<\\/style" content "${content}")
  list(FIND names "${name}" seen)
  if(seen EQUAL -1)
    list(APPEND names "${name}")
    set("content_${name}" "")
  endif()
  string(APPEND "content_${name}" "${content}")
endforeach()
foreach(name IN LISTS names)
  string(FIND "${page}" "/*@${name}@*/" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "inline: the template has no place for ${name}")
  endif()
  string(REPLACE "/*@${name}@*/" "${content_${name}}" page "${page}")
endforeach()
file(WRITE "${OUTPUT}" "${page}")
