#!/bin/sh
# VERSION SOURCE_DIR: the Debian changelog, the metainfo's newest release and the man page all
# name the version CMake builds.
set -eu
version=$1
source=$2
status=0
check() {
  if [ "$2" = "$version" ]; then echo "$1: $2"; else echo "$1 says \"$2\", the build says $version"; status=1; fi
}
check debian/changelog "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version | sed 's/-[^-]*$//')"
check metainfo "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$source"/host/desktop/dist/*.metainfo.xml | head -1)"
check vantorix.6 "$(sed -n 's/^\.TH .*"Vantorix \([^"]*\)".*/\1/p' "$source/host/desktop/dist/vantorix.6")"
exit $status
