# cpack -G DEB: a Debian package of what `cmake --install` puts on the machine.

set(CPACK_PACKAGE_NAME tiblo)
set(CPACK_PACKAGE_VENDOR "Tiblo's Town")
set(CPACK_PACKAGE_CONTACT "Tiblo's Town <tiblo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dollhouse town for children of 3 to 7")
set(CPACK_PACKAGE_DESCRIPTION "A touch game with houses to furnish, dolls to dress, a beauty salon, a
supermarket, a funfair and a shelf of small games. Nobody needs to read:
controls are pictures, and a voice explains in English or Russian.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tiblo)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries the program links; OpenGL ES itself needs a driver beside them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0 | libegl-vendor, libgl1-mesa-dri")
include(CPack)
