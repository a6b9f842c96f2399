# Sourced by scripts/run, scripts/test and scripts/fuzz: installs the Debian packages
# the build needs, running apt-get update only when something is missing.
ORVAN_PACKAGES=(
  g++ cmake ninja-build pkg-config ccache lld
  qt6-base-dev libgl-dev
  libicu-dev libfmt-dev
  nlohmann-json3-dev libsimdjson-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2
  poppler-utils
  dpkg-dev desktop-file-utils appstream shared-mime-info man-db
)

orvan_install_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
}

# ccache keeps what it compiled between builds (and between checkouts of the same machine).
# The sloppiness lets it keep the objects built with a precompiled header, which is always
# newer than the sources it was made from; the depend mode takes the headers from the
# compiler's dependency file instead of running the preprocessor once more on a miss.
orvan_launcher() {
  if command -v ccache >/dev/null 2>&1; then
    echo "-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;CCACHE_DEPEND=1;ccache"
  fi
}

orvan_configure_and_build() {
  local build_dir="$1"; shift
  cmake -S "$ORVAN_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    $(orvan_launcher) "$@"
  cmake --build "$build_dir" -j "$(nproc)"
}
