# SPDX-License-Identifier: GPL-3.0-or-later
# The layers app -> calc -> core, kept apart by the compiler: each layer's library gets an
# include root of its own that holds a link to its folder and nothing else, so a header is
# found only through the root of its layer or of a layer below (by linking), and an include
# that runs upward fails to compile when written the natural way ("calc/…" in core/).
# tests/layering catches the spellings the compiler cannot (a relative "../calc/…").
function(phasomat_layer_include_root target layer)
    set(root "${PROJECT_BINARY_DIR}/include_roots/${layer}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${layer}" "${root}/${layer}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
    set_property(GLOBAL PROPERTY PHASOMAT_INCLUDE_ROOT_${layer} "${root}")
endfunction()
