# Warnings for our own targets only (Qt and system headers come in as SYSTEM).
function(fiscal_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
  if(FISCAL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
