# Every target gets the same strict diagnostics; QT_NO_CAST_FROM_ASCII keeps
# code-page bytes from turning into a QString without an explicit decode.
function(covermenu_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -pedantic -Wshadow -Wnon-virtual-dtor)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
endfunction()
