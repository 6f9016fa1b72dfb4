# Installation into the standard freedesktop places, and a Debian package.
include(GNUInstallDirs)

set(COPPERWHISTLER_APP_ID "io.github.copperwhistler.Copperwhistler")
set(COPPERWHISTLER_HOMEPAGE "https://github.com/copperwhistler/copperwhistler")
set(COPPERWHISTLER_MAINTAINER "Copperwhistler maintainers <maintainers@users.noreply.c-seed-d240df9c.example>"
    CACHE STRING "Maintainer named in the Debian package")
set(COPPERWHISTLER_ICON_SIZES 16 24 32 48 64 128 256)

install(TARGETS copperwhistler RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/linux/copperwhistler.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/linux/${COPPERWHISTLER_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/icons/copperwhistler.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${COPPERWHISTLER_ICON_SIZES})
  install(FILES assets/icons/copperwhistler-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME copperwhistler.png)
endforeach()

# The embedded fonts' licences travel with the program, as they require.
install(FILES assets/linux/copyright assets/fonts/SourceCodePro-OFL.md assets/fonts/MaterialIcons-LICENSE.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `cpack` in the build directory makes copperwhistler_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME copperwhistler)
set(CPACK_PACKAGE_VENDOR "The Copperwhistler authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn about plastic pollution in a retro terminal")
set(CPACK_PACKAGE_DESCRIPTION
  "Copperwhistler teaches plastic pollution and sustainable habits, dressed as a
retro green-on-black computer terminal. From its home screen you open a quiz
of ten questions, a browser of twenty-five environmental facts, or three
impact calculators that turn habits set with sliders into yearly figures of
plastic thrown away, CO2 emitted and water saved.")
set(CPACK_PACKAGE_CONTACT "${COPPERWHISTLER_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${COPPERWHISTLER_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${COPPERWHISTLER_HOMEPAGE}")

# Qt finds its platform plugins and the emoji and katakana glyphs at run
# time, so no library link names them: depend on them by hand.
set(COPPERWHISTLER_RUNTIME_DEPENDS "qt6-qpa-plugins, fonts-noto-color-emoji, fonts-ipafont-gothic")
find_program(DPKG_SHLIBDEPS_EXECUTABLE dpkg-shlibdeps)
if(DPKG_SHLIBDEPS_EXECUTABLE)
  # The linked libraries (Qt, libstdc++, libc) with the versions the binary needs.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${COPPERWHISTLER_RUNTIME_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= ${Qt6_VERSION}), libqt6gui6 (>= ${Qt6_VERSION}), libqt6core6 (>= ${Qt6_VERSION}), ${COPPERWHISTLER_RUNTIME_DEPENDS}")
endif()
# A Wayland session runs it natively with this, otherwise through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
