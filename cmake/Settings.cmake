set(KVOR_SANITIZERS "" CACHE STRING "Value of -fsanitize=, such as address,undefined")
set(KVOR_TABLE_KEY "kvor-field-cipher-one" CACHE STRING "Repeating key of the scrambled data tables, 21 characters")
set(KVOR_PAGE_HOST "127.0.0.1" CACHE STRING "Host of the version page and of the server-list page")
set(KVOR_NATIVE_LIBRARY "libkvor.so" CACHE STRING "File name of the game library; an update that lists it needs a restart")
set(KVOR_QUICK_START_PASSWORD "482916" CACHE STRING "Password of every quick-start account, six digits")
set(KVOR_QUICK_ACCOUNT_SUFFIX "@quick.kvor.invalid" CACHE STRING "Ending of the names of quick-start accounts")
set(KVOR_DEBUG_MARKERS "^~" CACHE STRING "The two marker characters of the hidden debug code")

set(KVOR_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
