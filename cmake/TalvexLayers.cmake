# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# The code is built in layers, each a library of its own: the window uses the
# pages, the pages use the controls, the controls use the tabs, the tabs use
# the rules (core). A file names the layer of every header it includes
# ("core/ground/GroundCombat.h", "controls/ControlEvents.h"), and each
# layer's headers are reached through an include root that holds that layer
# alone. A library sees a layer's headers
# only when it links that layer, so an include that runs up or sideways
# ("pages/..." from a control, <QString> from the core) fails the build.

# Gives `target` the include root of layer `name`, whose headers live in
# `folder`: <build>/layers/<name>/<name> is a link to the folder.
function(talvex_layer_includes target name folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} RESULT link_failed SYMBOLIC)
  if(link_failed)
    # Windows without the right to make links: the folder's parent serves as
    # the root. The build works; only the check of the layers is lost there.
    message(STATUS "${target}: no link for layer ${name} (${link_failed}); includes are not checked by layer")
    cmake_path(GET folder PARENT_PATH root)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
