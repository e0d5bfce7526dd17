#!/usr/bin/env python3
"""Writes scripts for quelva-replay that play like people do: whole matches
with takes by mouse and by key, drops, mistakes that bring up the game's
boxes, crowded tables, saves and loads, several matches in a row.

It plays through the replay driver itself, over a pipe, reading the board
from `dump` to choose each step, so every script follows a real game. The
script is written as it goes; replaying the script file later gives the
transcript that the tests compare.

    generar.py REPLAY SEED SCRIPT SAVEDIR

SAVEDIR is where `save` and `open` put their files; scripts name it as
@SAVES@, which the runner replaces.
"""
import random
import subprocess
import sys

TECLAS_MESA = "ASDFGHJKZXCVBNM"


def numero(k):
    return (k - 1) % 10 + 1


class Juego:
    def __init__(self, replay, savedir):
        self.p = subprocess.Popen([replay], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.savedir = savedir
        self.marca = 0
        self.lineas = []
        self.vivo = True

    def manda(self, cmd, anota=True):
        """Sends one command and returns the lines it printed; anota=False
        keeps it out of the script (only for commands that change nothing)."""
        if anota:
            self.lineas.append(cmd)
        if not self.vivo:
            return []
        self.marca += 1
        real = cmd.replace("@SAVES@", self.savedir)
        try:
            self.p.stdin.write(real + "\nmark %d\n" % self.marca)
            self.p.stdin.flush()
        except BrokenPipeError:
            self.vivo = False
            return []
        salida = []
        while True:
            l = self.p.stdout.readline()
            if not l:
                self.vivo = False
                return salida
            l = l.rstrip("\n")
            if l == "mark: %d" % self.marca:
                return salida
            salida.append(l)

    def estado(self, anota):
        out = self.manda("dump", anota)
        if not self.vivo or len(out) < 201:
            return None
        return Estado(out)

    def cierra(self):
        try:
            self.p.stdin.close()
        except BrokenPipeError:
            pass
        self.p.wait()


def texto(l):
    return l[1:-1] if l.startswith('"') else l


class Estado:
    def __init__(self, d):
        def tag(i):
            try:
                return int(texto(d[i]))
            except ValueError:
                return 0
        self.cpu, self.hum, self.mesa = [], [], []
        for i in range(8):
            if i < 3:
                b = 3 + 6 * i
                self.cpu.append(tag(b) if d[b + 2] == "#TRUE#" else 0)
                self.hum.append(tag(b + 1) if d[b + 3] == "#TRUE#" else 0)
                m = b + 4
            else:
                m = 21 + 2 * (i - 3)
            self.mesa.append(tag(m) if d[m + 1] == "#TRUE#" else 0)
        extra = d[201:]
        for j in range(0, len(extra) - 1, 2):
            self.mesa.append(int(texto(extra[j]) or 0) if extra[j + 1] == "#TRUE#" else 0)
        self.repartidas = int(d[33])
        self.turno = int(d[40])
        self.puntos = (texto(d[0]), texto(d[1]))


def tomas(e):
    """Every take of the human: (hand slot, [table positions])."""
    pos = [j for j, k in enumerate(e.mesa) if k]
    res = []
    for i, h in enumerate(e.hum):
        if not h:
            continue
        falta = 15 - numero(h)

        def busca(desde, suma, sel):
            for x in range(desde, len(pos)):
                s = suma + numero(e.mesa[pos[x]])
                if s == falta:
                    res.append((i, sel + [pos[x]]))
                elif s < falta and len(res) < 64:
                    busca(x + 1, s, sel + [pos[x]])
        busca(0, 0, [])
    return res


class Jugador:
    def __init__(self, rnd, juego):
        self.r = rnd
        self.j = juego
        self.respuestas = 0
        # Some players crowd the table: they take only when they must.
        self.amontona = rnd.random() < 0.3
        self.teclado = rnd.random()  # share of steps made with keys
        self.errores = rnd.random() * 0.3
        self.guardados = []

    def manda(self, cmd):
        out = self.j.manda(cmd)
        for l in out:
            if l.startswith("box: ") and ("?" in l.split(" | ")[0] or "continuar" in l):
                self.respuestas = max(0, self.respuestas - 1)
        return out

    def pregunta_lista(self, si):
        # One answer stays queued for whatever question comes next.
        if self.respuestas == 0:
            self.manda("answer " + ("yes" if si else "no"))
            self.respuestas = 1

    def elige(self, h_or_m, i):
        if self.r.random() < self.teclado:
            if h_or_m == "hand":
                self.manda("key %d" % (i + 1))
            elif i < len(TECLAS_MESA):
                self.manda("key " + TECLAS_MESA[i].lower() if self.r.random() < 0.5 else "key " + TECLAS_MESA[i])
            else:
                self.manda("table %d" % i)
        else:
            self.manda("%s %d" % (h_or_m, i))

    def toma(self):
        self.manda("key l" if self.r.random() < self.teclado else "take")

    def tira(self, i):
        if self.r.random() < self.teclado:
            self.manda("key shift+%d" % (i + 1))
        else:
            self.manda("drop %d" % i)

    def error(self, e):
        r = self.r
        mano = [i for i, k in enumerate(e.hum) if k]
        mesa = [j for j, k in enumerate(e.mesa) if k]
        c = r.randrange(9)
        if c == 0 and len(mano) >= 2:  # a second own card
            a, b = r.sample(mano, 2)
            self.elige("hand", a)
            self.elige("hand", b)
        elif c == 1 and mesa:  # more than 15
            for j in r.sample(mesa, min(len(mesa), 4)):
                self.elige("table", j)
        elif c == 2:  # a take that does not add up
            if mano:
                self.elige("hand", r.choice(mano))
            self.toma()
        elif c == 3 and mesa:  # table cards alone
            self.elige("table", r.choice(mesa))
            self.toma()
        elif c == 4:  # empty places and keys that do nothing
            self.manda(r.choice(["table 9", "hand 5", "drop 7", "key 9", "key q", "key ctrl+1",
                                 "key alt+shift+2", "key shift+k", "table -1", "key w"]))
        elif c == 5 and mano:  # select and deselect
            i = r.choice(mano)
            self.elige("hand", i)
            self.elige("hand", i)
        elif c == 6:  # a drop the crowded table refuses
            if mano:
                self.tira(r.choice(mano))
        elif c == 7:  # save, and later open
            nombre = "@SAVES@/p%d.qlv" % len(self.guardados)
            if self.guardados and r.random() < 0.3:
                nombre = r.choice(self.guardados)
                self.manda("answer " + r.choice(["yes", "no"]))
            self.manda("save " + nombre)
            if nombre not in self.guardados:
                self.guardados.append(nombre)
        elif c == 8 and self.guardados:
            self.manda("answer " + ("yes" if r.random() < 0.85 else "no"))
            self.manda("open " + r.choice(self.guardados))
        elif c == 8:  # a file that is not there
            self.manda("answer yes")
            self.manda("open @SAVES@/nada.qlv")
            self.manda("answer no")

    def juega(self, e):
        r = self.r
        if r.random() < self.errores:
            self.error(e)
            return
        t = tomas(e)
        mano = [i for i, k in enumerate(e.hum) if k]
        if not mano:
            self.manda("take")
            return
        quiere = t and (not self.amontona or all(k for k in e.mesa[:8]) and r.random() < 0.9)
        if quiere and r.random() < 0.9:
            i, sel = r.choice(t)
            orden = [("hand", i)] + [("table", j) for j in sel]
            if r.random() < 0.4:
                r.shuffle(orden)
            for que, k in orden:
                self.elige(que, k)
            self.toma()
        else:
            self.tira(r.choice(mano))


def main():
    replay, semilla, guion, savedir = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    r = random.Random(semilla)
    j = Juego(replay, savedir)
    j.manda("random %d" % r.randrange(1 << 31))
    for _ in range(r.randrange(4)):
        j.manda("u %.6f" % r.random())
    jugador = Jugador(r, j)
    jugador.pregunta_lista(r.random() < 0.6)
    j.manda("start")
    pasos = r.choice([30, 100, 250, 600])
    for paso in range(pasos):
        if not j.vivo:
            break
        jugador.pregunta_lista(r.random() < 0.6)
        # Every dump is read to choose the step; one in six stays in the
        # script, so the transcript shows the whole board now and then.
        e = j.estado(paso % 6 == 0)
        if e is None:
            break
        jugador.juega(e)
    if j.vivo:
        j.manda("dump")
    j.cierra()
    with open(guion, "w") as f:
        f.write("# corpus script, seed %d\n" % semilla)
        for l in j.lineas:
            f.write(l + "\n")


if __name__ == "__main__":
    main()
