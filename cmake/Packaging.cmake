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

# The manual page (and its translations, one folder per language under
# docs/man) and the changelog, compressed as Debian wants them: gzip -9n,
# so that the bytes do not change with the build's time.
set(COPPERWHISTLER_DOC_OUT ${CMAKE_BINARY_DIR}/doc)
# Made when CMake configures; a change to a source file configures again.
function(copperwhistler_gzip in out)
  configure_file(${in} ${COPPERWHISTLER_DOC_OUT}/plain/${out} @ONLY)
  get_filename_component(dir ${COPPERWHISTLER_DOC_OUT}/${out} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND gzip -9nc ${COPPERWHISTLER_DOC_OUT}/plain/${out}
                  OUTPUT_FILE ${COPPERWHISTLER_DOC_OUT}/${out}.gz
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${in}")
  endif()
endfunction()
copperwhistler_gzip(${CMAKE_SOURCE_DIR}/docs/man/copperwhistler.1.in man/copperwhistler.1)
install(FILES ${COPPERWHISTLER_DOC_OUT}/man/copperwhistler.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
file(GLOB COPPERWHISTLER_MAN_TRANSLATIONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/*/copperwhistler.1.in)
foreach(page ${COPPERWHISTLER_MAN_TRANSLATIONS})
  get_filename_component(dir ${page} DIRECTORY)
  get_filename_component(lang ${dir} NAME)
  copperwhistler_gzip(${page} man/${lang}/copperwhistler.1)
  install(FILES ${COPPERWHISTLER_DOC_OUT}/man/${lang}/copperwhistler.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man1)
endforeach()
copperwhistler_gzip(${CMAKE_SOURCE_DIR}/assets/linux/changelog.in changelog)
install(FILES ${COPPERWHISTLER_DOC_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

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

# The package's architecture is the program's, not the machine's that
# builds it: a cross build names its target (arm64), and dpkg-shlibdeps
# then looks up that architecture's multiarch libraries and their packages.
if(CMAKE_CROSSCOMPILING)
  execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
                  OUTPUT_VARIABLE COPPERWHISTLER_DEB_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET RESULT_VARIABLE failed)
  if(failed OR NOT COPPERWHISTLER_DEB_ARCHITECTURE)
    message(FATAL_ERROR "dpkg-architecture knows no Debian architecture for ${CMAKE_LIBRARY_ARCHITECTURE}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${COPPERWHISTLER_DEB_ARCHITECTURE})
  set(COPPERWHISTLER_CPACK_ENV ${CMAKE_BINARY_DIR}/CPackEnvironment.cmake)
  file(WRITE ${COPPERWHISTLER_CPACK_ENV} "set(ENV{DEB_HOST_ARCH} ${COPPERWHISTLER_DEB_ARCHITECTURE})\n")
  set(CPACK_PROJECT_CONFIG_FILE ${COPPERWHISTLER_CPACK_ENV})
else()
  execute_process(COMMAND dpkg --print-architecture
                  OUTPUT_VARIABLE COPPERWHISTLER_DEB_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()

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
# A Wayland session runs it natively with qt6-wayland, otherwise through
# XWayland; Qt's own texts (a scroll bar's menu) come translated with
# qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
