# Makes the page's icon into a data: address, so that the one file names
# its icon itself and a browser that opens it from a server asks for no
# /favicon.ico:
#   cmake -DSVG=legnagyobb.svg -DOUTPUT=icon.url -P icon.cmake
# The drawing goes in as its text, without its comments and its XML
# declaration, its quotes single (the address stands in double quotes),
# and each character that an address may not hold as it is written with
# its code: %, #, <, > and the space.
file(READ "${SVG}" svg)
string(REGEX REPLACE "<\\?xml[^>]*\\?>" "" svg "${svg}")
string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" svg "${svg}")
string(REGEX REPLACE "[ \n]*\n[ ]*" " " svg "${svg}")
string(STRIP "${svg}" svg)
string(REPLACE "> <" "><" svg "${svg}")
string(REPLACE "\"" "'" svg "${svg}")
string(REPLACE "%" "%25" svg "${svg}")
string(REPLACE "#" "%23" svg "${svg}")
string(REPLACE "<" "%3C" svg "${svg}")
string(REPLACE ">" "%3E" svg "${svg}")
string(REPLACE " " "%20" svg "${svg}")
file(WRITE "${OUTPUT}" "data:image/svg+xml,${svg}")
