# SPDX-License-Identifier: MIT
# The configuration's check of the Debian changelog on its own. Run with
# -DCHANGELOG=FILE -DPACKAGE=NAME -DPROJECT_VERSION=X.Y.Z: fails as the
# configuration would.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DebianVersion.cmake)
spell_check_debian_changelog(${CHANGELOG} ${PACKAGE} ${PROJECT_VERSION})
