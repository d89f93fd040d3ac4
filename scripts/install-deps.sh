#!/usr/bin/env bash
# Installs the Debian 12 packages the build, tests and programs need; does
# nothing when every one is already there.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  liblhasa-dev libssl-dev libcurl4-openssl-dev libturbojpeg0-dev zlib1g-dev
  # The faces the list tests open the viewers' lists in (IPA and DejaVu).
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  # Other archivers, which test the LHA archives the project writes.
  p7zip-full lhasa
  # clang's sanitizer and libFuzzer runtimes are only recommended by clang.
  clang libclang-rt-14-dev curl openssl
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
