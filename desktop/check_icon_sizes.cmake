# cmake -DICONS=<hicolor folder> -DSIZES="16;22;…" -DAPP_ID=<id> -P check_icon_sizes.cmake
# Every installed PNG must be exactly as large as the folder it lands in claims:
# desktops pick icons by folder and scale a wrong one into a blur. Also catches
# a size added to the install list but never rendered by make_icons.sh.

set(failures "")
foreach(size ${SIZES})
  set(png ${ICONS}/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${png})
    string(APPEND failures "missing: ${png}\n")
    continue()
  endif()
  # The signature (8 bytes), the IHDR length and tag (8 bytes), then width and height.
  file(READ ${png} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 24 8 tag)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT tag STREQUAL "49484452")
    string(APPEND failures "not a PNG: ${png}\n")
    continue()
  endif()
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    string(APPEND failures "${png} is ${width} x ${height}, not ${size} x ${size}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
