# Installs Rodokal as a desktop program: the executable, the data it copies into a
# new data folder, the desktop entry, the icons, the AppStream metainfo and the
# manual pages. Everything honours CMAKE_INSTALL_PREFIX and DESTDIR.
#
# Included from the top-level CMakeLists.txt after the rodokal target exists.

include(GNUInstallDirs)

set(RODOKAL_APP_ID cz.rodokal.Rodokal)
set(rodokal_desktop_dir ${PROJECT_SOURCE_DIR}/desktop)
set(rodokal_icon_sizes 16 22 24 32 48 64 128 256)

install(TARGETS rodokal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES
    ${PROJECT_SOURCE_DIR}/data/svatky.txt
    ${PROJECT_SOURCE_DIR}/data/rodokal.txt
    ${PROJECT_SOURCE_DIR}/data/selected.wav
  DESTINATION ${CMAKE_INSTALL_DATADIR}/rodokal)

install(FILES ${rodokal_desktop_dir}/${RODOKAL_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${rodokal_desktop_dir}/${RODOKAL_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The PNGs are rendered and committed by desktop/make_icons.sh, so that
# installing needs no SVG renderer.
install(FILES ${rodokal_desktop_dir}/icons/${RODOKAL_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${rodokal_icon_sizes})
  install(FILES ${rodokal_desktop_dir}/icons/hicolor/${size}x${size}/apps/${RODOKAL_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The Czech page under the cs locale; the English page is the one `man rodokal`
# shows when no Czech locale is set.
install(FILES ${rodokal_desktop_dir}/man/cs/rodokal.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man1)
install(FILES ${rodokal_desktop_dir}/man/rodokal.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The desktops read these files with their own parsers, which reject what a
# build never notices; each check runs when its tool is installed.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE OR APPSTREAMCLI)
  # validate.sh takes "-" for a tool that is not there.
  set(desktop_file_validate -)
  set(appstreamcli -)
  if(DESKTOP_FILE_VALIDATE)
    set(desktop_file_validate ${DESKTOP_FILE_VALIDATE})
  endif()
  if(APPSTREAMCLI)
    set(appstreamcli ${APPSTREAMCLI})
  endif()
  add_test(NAME desktop_files_validate
    COMMAND sh ${rodokal_desktop_dir}/validate.sh ${desktop_file_validate} ${appstreamcli}
      ${rodokal_desktop_dir}/${RODOKAL_APP_ID}.desktop
      ${rodokal_desktop_dir}/${RODOKAL_APP_ID}.metainfo.xml)
endif()

find_program(GROFF groff)
if(GROFF)
  add_test(NAME man_pages_lint
    COMMAND sh ${rodokal_desktop_dir}/lint_man.sh ${GROFF}
      ${rodokal_desktop_dir}/man/rodokal.1 ${rodokal_desktop_dir}/man/cs/rodokal.1)
endif()

add_test(NAME icon_sizes
  COMMAND ${CMAKE_COMMAND} -DICONS=${rodokal_desktop_dir}/icons/hicolor
    "-DSIZES=${rodokal_icon_sizes}" -DAPP_ID=${RODOKAL_APP_ID}
    -P ${rodokal_desktop_dir}/check_icon_sizes.cmake)
