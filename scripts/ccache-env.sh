# Sourced by the build scripts: use ccache (installed by setup --test) when
# present, so rebuilds of a fresh clone on the same machine stay short.
# Sets `launcher` to the CMake arguments that turn it on.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD"
  # A fresh clone in another folder hits the cache too: the build folder
  # stays out of the hash, and the precompiled header is accepted.
  export CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
