#!/usr/bin/env bash
# The one list of Debian 12 packages the build, the tests and the tools need.
# Installs only what is missing, so a second run costs a few dpkg queries.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git lld python3
  ffmpeg time
  libavformat-dev libavcodec-dev libavfilter-dev libavutil-dev libswresample-dev libswscale-dev
  libopencv-core-dev libopencv-imgproc-dev libopencv-photo-dev
  nlohmann-json3-dev libuchardet-dev libsonic-dev
  libmsgpack-cxx-dev libasio-dev
  libsqlite3-dev libsqlitecpp-dev libcurl4-openssl-dev libssl-dev zlib1g-dev uuid-dev
  libcpp-httplib-dev libyaml-cpp-dev libspdlog-dev libboost-dev
  libgtest-dev libgmock-dev
  libpocketsphinx-dev pocketsphinx-en-us libfftw3-dev
  fonts-dejavu-core fontconfig libfontconfig-dev
  qtbase5-dev qtdeclarative5-dev qtmultimedia5-dev libqt5multimedia5-plugins
  qml-module-qttest qml-module-qtquick2 qtdeclarative5-dev-tools
  openssl curl
  # the application: Qt's QML modules, its compiler and tools, the animation
  # renderer, the programs it starts
  qtquickcontrols2-5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools librlottie-dev
  qml-module-qtquick-controls2 qml-module-qtquick-templates2 qml-module-qtquick-layouts
  qml-module-qtquick-shapes qml-module-qtgraphicaleffects qml-module-qtqml-models2
  qml-module-qt-labs-platform qml-module-qtquick-window2 qml-module-qtquick-dialogs qml-module-qtquick-controls
  unzip xdg-utils tzdata
  # its pictures and fonts, copied into its resources at build time, and the
  # reader of its ICNS window icon
  adwaita-icon-theme fonts-open-sans fonts-inter fonts-play
  qt5-image-formats-plugins
  # the faces of Japanese, Korean and Chinese text, each language with its
  # own forms of the Han characters
  fonts-noto-cjk
  # Qt's own translations: the file dialog in the interface's language
  qttranslations5-l10n
  # the system font that emoji fall back to (release notes, file names)
  fonts-noto-color-emoji
  # the system font that Thai text falls back to (the AI and compressor pages'
  # faces)
  fonts-tlwg-loma-otf
  # the reference of the start-up benchmark, and the window the GUI harness's
  # own test drives
  qmlscene
  # the application's tests: a private desktop with the accessibility bus
  # (tests/gui/desktop_session.sh, a11y.py), and the run script's screenshot
  xvfb dbus-daemon dbus-bin at-spi2-core python3-pyatspi x11-utils imagemagick libgl1-mesa-dri
  # the stacks a GUI test prints when the application does not end
  gdb
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
