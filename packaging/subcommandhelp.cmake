# Writes each kavelo-cli subcommand's --help as a section for help2man, so the
# man page lists the options of every subcommand as the program prints them.
#   cmake -DCLI=<kavelo-cli> -DOUTPUT=<file> -P subcommandhelp.cmake
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE overview RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLI} --help failed")
endif()
string(REGEX MATCH "Subcommands:\n(  [^\n]*\n)+" listing "${overview}")
string(REGEX MATCHALL "\n  [a-z-]+" names "${listing}")
set(text "[SUBCOMMANDS]\n")
foreach(name ${names})
    string(STRIP "${name}" name)
    execute_process(COMMAND ${CLI} ${name} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${CLI} ${name} --help failed")
    endif()
    # As roff text: backslashes escaped, no line taken for a request.
    string(REPLACE "\\" "\\e" help "${help}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
    # The usage line and the description are filled, the option table kept.
    string(FIND "${help}" "\n\n" split)
    string(SUBSTRING "${help}" 0 ${split} head)
    math(EXPR split "${split} + 2")
    string(SUBSTRING "${help}" ${split} -1 table)
    string(REPLACE "\n" "\n.br\n" head "${head}")
    string(APPEND text ".SS ${name}\n${head}\n.PP\n.nf\n${table}.fi\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
