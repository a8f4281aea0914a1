# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page, the user's manual (German, as the program is), and the licence and history
# that Debian expects beside every package.
# Debian wants the page, the manual and the changelog compressed, at the highest level and
# without a time stamp, so that a rebuild gives the same bytes.
find_program(GZIP gzip REQUIRED)

set(doc_dir ${CMAKE_CURRENT_BINARY_DIR}/documents)
configure_file(phasomat.1.in ${doc_dir}/phasomat.1 @ONLY)
configure_file(debian/changelog ${doc_dir}/changelog COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/handbuch.md ${doc_dir}/handbuch.md COPYONLY)

set(compressed)
foreach(document IN ITEMS phasomat.1 changelog handbuch.md)
    # gzip replaces its input, so it works on a copy that stays for the next build.
    add_custom_command(
        OUTPUT ${doc_dir}/${document}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${doc_dir}/${document} ${doc_dir}/gzip/${document}
        COMMAND ${GZIP} -9nf ${doc_dir}/gzip/${document}
        COMMAND ${CMAKE_COMMAND} -E rename ${doc_dir}/gzip/${document}.gz ${doc_dir}/${document}.gz
        DEPENDS ${doc_dir}/${document}
        COMMENT "Compressing ${document}"
        VERBATIM)
    list(APPEND compressed ${doc_dir}/${document}.gz)
endforeach()
add_custom_target(phasomat_documents ALL DEPENDS ${compressed})

install(FILES ${doc_dir}/phasomat.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Named after the package, not the capitalised project as CMAKE_INSTALL_DOCDIR would be. A
# version without a Debian revision makes a native package, whose history is changelog.gz.
install(FILES ${doc_dir}/changelog.gz ${doc_dir}/handbuch.md.gz debian/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/phasomat)
