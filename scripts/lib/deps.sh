# shellcheck shell=bash
# Debian packages the build, the tests and the demo need; installs the missing ones.
#   source scripts/lib/deps.sh; ensure_packages [extra packages...]

FISCAL_PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libpq-dev postgresql-15 postgresql-client-15
  googletest libgtest-dev libgmock-dev
  libxlsxwriter-dev zlib1g-dev unzip poppler-utils
  # public readers of the .xls files the tests write (olefile: their compound file in either
  # sector size)
  python3-xlrd python3-olefile
  # the reports' own fonts (metrics of the faces the reports were drawn for) and Qt's
  # Portuguese texts of its standard dialogs
  fonts-liberation2 qt6-translations-l10n
)

ensure_packages() {
  local missing=() p
  for p in "${FISCAL_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q >/dev/null
  # postgresql-15 must not start the system-wide cluster for us: we run private ones.
  if [ ! -e /usr/sbin/policy-rc.d ] && [ "$(id -u)" -eq 0 ]; then
    printf '#!/bin/sh\nexit 101\n' > /usr/sbin/policy-rc.d && chmod +x /usr/sbin/policy-rc.d
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
    rm -f /usr/sbin/policy-rc.d
  else
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
  fi
}
