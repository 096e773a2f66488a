# One interface target that every Tavrin target links: language level,
# warnings, sanitizers and the Qt strictness defines.
add_library(tavrin_settings INTERFACE)

target_compile_features(tavrin_settings INTERFACE cxx_std_20)

# `src/` is the one include root of the program's own headers: an include
# names the folder of the header, as in "print/SlipPlan.h".
target_include_directories(tavrin_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)

target_compile_options(tavrin_settings INTERFACE -Wall -Wextra -Wpedantic -Wcast-qual -Wold-style-cast
  -Woverloaded-virtual -Wnon-virtual-dtor -Wshadow)
if(TAVRIN_WARNINGS_AS_ERRORS)
  target_compile_options(tavrin_settings INTERFACE -Werror)
endif()

target_compile_definitions(tavrin_settings INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_FOREACH
  QT_NO_KEYWORDS
  QT_USE_QSTRINGBUILDER
)

if(TAVRIN_SANITIZE)
  set(_tavrin_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(tavrin_settings INTERFACE ${_tavrin_san})
  target_link_options(tavrin_settings INTERFACE ${_tavrin_san})
endif()

# What differs between Linux and Windows lives in a file per platform,
# <name>_posix.cpp or <name>_windows.cpp, chosen here once.
if(WIN32)
  set(TAVRIN_PLATFORM windows)
  target_compile_definitions(tavrin_settings INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
else()
  set(TAVRIN_PLATFORM posix)
endif()
