# Where `cmake --install` and the Debian package put the game: the program in bin/, its assets in
# share/zelk/assets, a menu entry and an icon for the desktop. The program finds its assets from its
# own place (ZELK_RELATIVE_ASSET_DIR), so an installed copy runs from any directory and any prefix.
include(GNUInstallDirs)

set(ZELK_INSTALL_ASSET_DIR ${CMAKE_INSTALL_DATADIR}/zelk/assets)
file(RELATIVE_PATH ZELK_RELATIVE_ASSET_DIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ZELK_INSTALL_ASSET_DIR})
target_compile_definitions(zelk_app PUBLIC ZELK_RELATIVE_ASSET_DIR="${ZELK_RELATIVE_ASSET_DIR}")

# A package that depends on the font packages links their faces instead of carrying 39 MB of copies.
option(ZELK_INSTALL_FONT_LINKS "Install links to the system's Noto faces instead of copies" OFF)

install(TARGETS zelk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ZELK_ASSET_DIR}/ DESTINATION ${ZELK_INSTALL_ASSET_DIR}
        PATTERN fonts EXCLUDE)
if(ZELK_INSTALL_FONT_LINKS)
  foreach(face ${ZELK_FONT_SOURCE_DIR}/NotoSansCJK-Regular.ttc ${ZELK_FONT_SOURCE_DIR}/NotoSansCJK-Bold.ttc
               ${ZELK_LATIN_FONT_SOURCE_DIR}/NotoSans-Regular.ttf ${ZELK_LATIN_FONT_SOURCE_DIR}/NotoSans-Bold.ttf)
    get_filename_component(face_name ${face} NAME)
    install(CODE "
      set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZELK_INSTALL_ASSET_DIR}/fonts\")
      file(MAKE_DIRECTORY \"\${fonts}\")
      file(CREATE_LINK \"${face}\" \"\${fonts}/${face_name}\" SYMBOLIC)
      message(STATUS \"Linking: \${fonts}/${face_name} -> ${face}\")")
  endforeach()
else()
  install(DIRECTORY ${ZELK_ASSET_DIR}/fonts DESTINATION ${ZELK_INSTALL_ASSET_DIR})
endif()

install(FILES ${CMAKE_SOURCE_DIR}/packaging/zelk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The icon is the generated golden chest (tools/asset_gen draws it at 256 x 256).
install(FILES ${ZELK_ASSET_DIR}/Chest/Chest_4.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME zelk.png)

# The Debian package: `cpack -G DEB` in the build directory (see README).
set(CPACK_PACKAGE_NAME zelk)
set(CPACK_PACKAGE_VENDOR "Zelk")
set(CPACK_PACKAGE_CONTACT "Zelk developers <dev@zelk.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual hero-collector game with eight mini-games")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the program links, by their Debian runtime packages, and the faces it draws with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-noto-core")
include(CPack)
