# Sourced by the scripts that make a Debian root of their own (scripts/fresh-check,
# scripts/clean-package): the archive this machine installs from, and running a command inside a root.

# One "deb URI SUITE main" line for each Debian suite apt reads here (bookworm, -updates, -security).
debian_archive_lines() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' \
    "Architecture: $(dpkg --print-architecture)" | grep -E '/debian(-security)?/? ' | sort -u |
    awk '{print "deb " $1 " " $2 " main"}'
}

# in_root ROOT COMMAND: runs the shell command inside ROOT as root, in a private mount and process
# namespace, so /proc, /dev and /sys go away with it, whatever way it ends.
in_root() {
  local root=$1
  shift
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  unshare --mount --pid --fork --kill-child bash -c '
    root=$1; shift
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --rbind /sys "$root/sys"
    exec chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$*"' _ "$root" "$@"
}
