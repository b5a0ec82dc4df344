set(KVOR_SANITIZERS "" CACHE STRING "Value of -fsanitize=, such as address,undefined")
set(KVOR_TABLE_KEY "kvor-field-cipher" CACHE STRING "Repeating key of the scrambled data tables")

set(KVOR_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
