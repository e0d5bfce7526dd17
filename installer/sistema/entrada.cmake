# Install time: the desktop entry, with the launcher's full path in Exec.
include("${CMAKE_CURRENT_LIST_DIR}/comun.cmake")
quelva_bajo_prefijo("${QUELVA_BINDIR}/quelva" lanzador)
quelva_bajo_prefijo("${QUELVA_APPSDIR}" apps)

# Exec takes a quoted argument: \ " ` $ get a backslash, then the value as a
# whole doubles every backslash and every % (field codes).
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" argumento "${lanzador}")
string(REPLACE "\\" "\\\\" argumento "${argumento}")
string(REPLACE "%" "%%" argumento "${argumento}")
string(REPLACE "\\" "\\\\" intento "${lanzador}")
# A % is written %%, as field codes require, but some launchers look for the
# program under the written name before they turn %% into %: such a path
# reaches the program through the shell.
set(prefijo "")
string(FIND "${lanzador}" "%" porciento)
if(porciento GREATER -1)
  set(prefijo [=[/bin/sh -c "exec \\"\\$0\\"" ]=])
endif()

set(entrada "$ENV{DESTDIR}${apps}/quelva.desktop")
file(WRITE "${entrada}" "[Desktop Entry]
Type=Application
Name=Quelva
GenericName=Juego de naipes
Comment=Juego de naipes con la baraja española de 40 cartas, contra la computadora
Keywords=naipes;cartas;baraja;
Exec=${prefijo}\"${argumento}\"
TryExec=${intento}
Icon=quelva
Terminal=false
Categories=Game;CardGame;
")
quelva_registra("${entrada}")
