# The menu entry names the installed program by its absolute path, so it works whether or not
# PREFIX/bin is on the PATH. Included by the build (for the configured prefix) and by the
# install step (for the prefix the install really uses).

# Writes TEMPLATE to OUTPUT with @TUVO_DESKTOP_EXEC@ replaced by PROGRAM as the desktop entry
# rules want it: a path with reserved characters is quoted, `"`, `` ` ``, `$` and `\` inside
# the quotes take a backslash, a literal % is doubled, and the value as a whole escapes its
# backslashes once more.
function(tuvo_write_desktop_entry template output program)
  set(value "${program}")
  string(REPLACE "%" "%%" value "${value}")
  if(value MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "`" "\\`" value "${value}")
    string(REPLACE "$" "\\$" value "${value}")
    set(value "\"${value}\"")
  endif()
  string(REPLACE "\\" "\\\\" TUVO_DESKTOP_EXEC "${value}")
  configure_file("${template}" "${output}" @ONLY)
endfunction()
