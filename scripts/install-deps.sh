#!/usr/bin/env bash
# Installs what building, running and testing Solvira needs, when it is missing.
# Debian 12 or Ubuntu; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libgl-dev libjpeg-dev fonts-liberation
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool xclip poppler-utils imagemagick locales
  dbus at-spi2-core gir1.2-atspi-2.0 python3-gi
  # The test with the real screen reader, in its own session.
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dbus-x11 python3-pyatspi openbox
  x11-xserver-utils pulseaudio pulseaudio-utils
  qt6-translations-l10n
  clang libclang-rt-dev clang-format
  desktop-file-utils appstream
  libreoffice-calc-nogui
  dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run the number texts under a Danish locale too, and fail without it.
has_danish_locale() { locale -a 2>/dev/null | grep -i '^da_DK\.utf-\?8$' >/dev/null; }
if ! has_danish_locale; then
  echo "Generating the locale da_DK.UTF-8"
  if [ -f /etc/locale.gen ]; then
    "${sudo_cmd[@]}" sed -i 's/^# *\(da_DK.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^da_DK.UTF-8 UTF-8' /etc/locale.gen || echo 'da_DK.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen >/dev/null
  fi
  # Ubuntu's locale-gen takes the locale as an argument instead.
  if ! has_danish_locale; then
    "${sudo_cmd[@]}" locale-gen da_DK.UTF-8 >/dev/null
  fi
  has_danish_locale || { echo "Could not generate the locale da_DK.UTF-8" >&2; exit 1; }
fi
