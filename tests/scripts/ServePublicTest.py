#!/usr/bin/env python3
"""scripts/serve-public starts nuvifin-server behind its proxy as an operator would, and ends the pair
whichever of the three ends first. Run by ctest, with NUVIFIN_BUILD naming the build folder."""

import os
import re
import resource
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SERVE_PUBLIC = os.path.join(ROOT, "scripts", "serve-public")
BUILD = os.environ.get("NUVIFIN_BUILD", os.path.join(ROOT, "build"))


def read(path):
    with open(path) as file:
        return file.read()


def children_of(pid):
    found = []
    for entry in os.listdir("/proc"):
        try:
            if entry.isdigit() and int(read(f"/proc/{entry}/stat").rsplit(")", 1)[1].split()[1]) == pid:
                found.append(int(entry))
        except (OSError, IndexError):
            pass
    return found


def is_gone(pid, seconds=10):
    for _ in range(int(seconds * 20)):
        try:
            state = read(f"/proc/{pid}/stat").rsplit(")", 1)[1].split()[0]
            if state == "Z":  # ended, and only its parent's wait is missing
                return True
        except OSError:
            return True
        time.sleep(0.05)
    return False


def ask(port, path, body, headers=""):
    """The status and the body of one request through the proxy."""
    peer = socket.create_connection(("127.0.0.1", port), timeout=10)
    length = "" if "Content-Length" in headers else f"Content-Length: {len(body)}\r\n"
    peer.sendall(f"POST {path} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nConnection: close\r\n{headers}{length}"
                 "\r\n".encode() + body)
    answer = b""
    while chunk := peer.recv(65536):
        answer += chunk
    peer.close()
    head, _, text = answer.partition(b"\r\n\r\n")
    return int(head.split(b" ", 2)[1]), text.decode(errors="replace")


def few_files():
    """In the pair's script before it runs: 3,000 files, so that the proxy's shares are small enough to fill."""
    resource.setrlimit(resource.RLIMIT_NOFILE, (3000, 3000))


def closed(peer):
    """Whether the proxy has let a connection go: closed it, or answered it (408 for one that sent nothing)."""
    peer.setblocking(False)
    try:
        return peer.recv(1) in (b"", b"H")
    except BlockingIOError:
        return False
    except OSError:
        return True
    finally:
        peer.setblocking(True)


def connected_to(path):
    """The connections that are open at a Unix-domain socket's path: the server's end of each."""
    listed = subprocess.run(["ss", "-xH", "state", "connected"], capture_output=True, text=True).stdout
    return sum(1 for line in listed.splitlines() if f" {path} " in f" {line} ")


class Pair:
    def __init__(self, folder, files=None, host="127.0.0.1"):
        self.database = os.path.join(folder, "server.sqlite")
        self.output = os.path.join(folder, "output")
        # What the script makes in its temporary folder stays within the test's own, which goes with it.
        temporary = os.path.join(folder, "tmp")
        os.makedirs(temporary, exist_ok=True)
        with open(self.output, "w") as output:
            self.process = subprocess.Popen([SERVE_PUBLIC, "--host", host, "--port", "0", "--database", self.database,
                                             "--binary", os.path.join(BUILD, "nuvifin-server")],
                                            stdout=output, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                            env=dict(os.environ, TMPDIR=temporary), preexec_fn=files)
        self.port = None
        for _ in range(400):
            found = re.search(r"listening on http://(?:127\.0\.0\.1|\[::\]):(\d+)\n", self.said())
            if found:
                self.port = int(found.group(1))
                break
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        time.sleep(0.2)
        self.children = children_of(self.process.pid)

    def said(self):
        return read(self.output)

    def child(self, name):
        for pid in self.children:
            try:
                if name in read(f"/proc/{pid}/cmdline"):
                    return pid
            except OSError:
                pass
        return None

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                self.process.kill()
        self.process.wait()
        for pid in self.children:
            is_gone(pid)


class PairTest(unittest.TestCase):
    """Each test with a pair of its own, in a folder of its own that goes with the test."""

    files = None
    host = "127.0.0.1"

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="serve-public-test-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.pair = Pair(self.folder, self.files, self.host)
        self.addCleanup(self.pair.end)
        self.assertIsNotNone(self.pair.port, self.pair.said())


class ServePublicTest(PairTest):
    def test_the_pair_answers_through_the_proxy_and_the_server_takes_the_place_from_it_alone(self):
        server = self.pair.child("nuvifin-server")
        self.assertIsNotNone(server)
        self.assertIsNotNone(self.pair.child("haproxy"))
        self.assertEqual(ask(self.pair.port, "/game", b"gettime=null")[0], 200)
        # A header of the client's own is its own word: the proxy names the peer that it speaks with.
        status, uid = ask(self.pair.port, "/game", b'regv2={"IMEI":"desk"}', "X-Forwarded-For: 198.51.100.7\r\n")
        self.assertEqual(status, 200)
        import sqlite3
        database = sqlite3.connect(self.pair.database)
        self.assertEqual(database.execute("SELECT source FROM players WHERE uid = ?", (int(uid),)).fetchall(),
                         [("this machine",)])
        database.close()
        # The server listens at no TCP port but its socket channel's, on loopback, whose handshakes come in at
        # the proxy's port too.
        listening = subprocess.run(["ss", "-ltnpH"], capture_output=True, text=True).stdout
        own = [line.split()[3] for line in listening.splitlines() if f"pid={server}," in line]
        self.assertEqual(len(own), 1, listening)
        self.assertTrue(own[0].startswith("127.0.0.1:"), own)
        status, text = ask(self.pair.port, "/socket", b"{}")
        self.assertEqual(text, f'{{"url":"ws://127.0.0.1:{self.pair.port}/"}}')
        peer = socket.create_connection(("127.0.0.1", self.pair.port), timeout=5)
        peer.sendall(b"GET / HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     b"Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
        self.assertTrue(peer.recv(4096).startswith(b"HTTP/1.1 101"))
        peer.close()
        # A body beyond the server's bound is refused by the proxy, which has not read it.
        self.assertEqual(ask(self.pair.port, "/cloud/upload", b"x" * 20000, "Content-Length: 3000000\r\n")[0], 413)

    def test_a_stop_ends_both_and_the_server_closes_its_database(self):
        self.pair.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.pair.process.wait(30), 0)
        self.assertTrue(self.pair.said().endswith("stopped by SIGTERM\n"), self.pair.said())
        for pid in self.pair.children:
            self.assertTrue(is_gone(pid), pid)
        self.assertFalse(os.path.exists(self.pair.database + "-wal"))

    def test_either_of_the_pair_that_ends_ends_the_other(self):
        for name in ("nuvifin-server", "haproxy"):
            with self.subTest(name):
                if self.pair.process.poll() is not None:
                    self.pair = Pair(self.folder)
                    self.addCleanup(self.pair.end)
                os.kill(self.pair.child(name), signal.SIGKILL)
                self.assertNotEqual(self.pair.process.wait(30), 0)
                said = self.pair.said()
                self.assertIn("error: ", said)
                # The end is told first, and then the server's own stop.
                if name == "haproxy":
                    self.assertIn("stopped by SIGTERM", said)
                    self.assertLess(said.index("error: the proxy ended with SIGKILL"),
                                    said.index("stopped by SIGTERM"), said)
                for pid in self.pair.children:
                    self.assertTrue(is_gone(pid), (name, pid))

    def test_the_proxy_never_outlives_the_script_killed_outright(self):
        os.kill(self.pair.process.pid, signal.SIGKILL)
        self.pair.process.wait()
        for pid in self.pair.children:
            self.assertTrue(is_gone(pid), pid)


class BoundsTest(PairTest):
    """The proxy's bounds as it keeps them, at a limit of files that makes its shares small."""

    files = staticmethod(few_files)

    def share(self, what):
        """The share that the proxy has reached, as its line says it."""
        for _ in range(200):
            found = re.search(r"warning: proxy: a place, 127\.0\.0\.\d+(?: \(and \d+ more\))?, holds its share "
                              rf"of (\d+) {what};", self.pair.said())
            if found:
                return int(found.group(1))
            time.sleep(0.05)
        self.fail(self.pair.said())

    def test_a_body_goes_on_only_whole_and_one_too_large_is_refused_at_once(self):
        server_socket = re.search(r"--behind-proxy\x00([^\x00]+)",
                                  read(f"/proc/{self.pair.child('nuvifin-server')}/cmdline")).group(1)
        body = b"x" * 12000
        peer = socket.create_connection(("127.0.0.1", self.pair.port), timeout=10)
        peer.sendall(f"POST /cloud/upload HTTP/1.1\r\nHost: x\r\nContent-Length: {len(body)}\r\n\r\n".encode()
                     + body[:8000])
        time.sleep(0.5)
        self.assertEqual(connected_to(server_socket), 0, "the server was asked before the body was whole")
        peer.sendall(body[8000:])
        self.assertTrue(peer.recv(4096).startswith(b"HTTP/1.1 400"))  # the server's word on what is no gzip
        peer.close()
        # As large a body as the server takes goes on, and one byte more is refused; so is one sent in chunks
        # past it.
        largest = int(subprocess.run([os.path.join(BUILD, "nuvifin-server"), "--largest-body"],
                                     capture_output=True, text=True, check=True).stdout)
        self.assertGreaterEqual(largest, 48 * 1024)  # a copy's save of 1,500 delivered orders, 44 KB packed
        self.assertEqual(ask(self.pair.port, "/cloud/upload", b"x" * largest)[0], 400)  # the server's word
        for declared, chunked in ((largest + 1, False), (3000000, False), (None, True)):
            with self.subTest(declared=declared, chunked=chunked):
                asked = time.monotonic()
                peer = socket.create_connection(("127.0.0.1", self.pair.port), timeout=10)
                head = "Transfer-Encoding: chunked" if chunked else f"Content-Length: {declared}"
                peer.sendall(f"POST /cloud/upload HTTP/1.1\r\nHost: x\r\n{head}\r\n\r\n".encode())
                if chunked:
                    try:
                        for _ in range(largest // 1024 + 32):  # past what a buffer holds
                            peer.sendall(b"400\r\n" + b"x" * 1024 + b"\r\n")
                    except OSError:
                        pass
                else:
                    peer.sendall(b"x" * 1000)
                self.assertTrue(peer.recv(4096).startswith(b"HTTP/1.1 413"))
                self.assertLess(time.monotonic() - asked, 2)
                peer.close()

    def test_a_place_holds_its_share_and_one_that_sends_nothing_goes_first(self):
        held = []
        for _ in range(60):
            peer = socket.socket()
            peer.bind(("127.0.0.5", 0))
            peer.connect(("127.0.0.1", self.pair.port))
            held.append(peer)
        share = self.share("connections")
        # Those beyond it were dropped without a word: only those held are answered.
        for peer in held:
            peer.sendall(b"POST /game HTTP/1.1\r\nHost: x\r\nContent-Length: 12\r\n\r\ngettime=null")
        answered, until = 0, time.monotonic() + 2
        for peer in held:
            peer.settimeout(max(0.01, until - time.monotonic()))
            try:
                answered += peer.recv(64).startswith(b"HTTP/1.1 200")
            except OSError:
                pass
        self.assertEqual(answered, share)
        # Another place is answered all the while.
        self.assertEqual(ask(self.pair.port, "/game", b"gettime=null")[0], 200)
        # One that has sent nothing goes before one that is sending its request.
        talking = socket.create_connection(("127.0.0.1", self.pair.port), timeout=10)
        talking.sendall(b"POST /game HTTP/1.1\r\n")
        silent = socket.create_connection(("127.0.0.1", self.pair.port), timeout=10)
        for _ in range(7):
            time.sleep(1)
            talking.sendall(b"X-More: 1\r\n")
        self.assertTrue(closed(silent))
        self.assertFalse(closed(talking))
        for peer in held + [talking, silent]:
            peer.close()

    def test_a_place_past_its_rate_counts_only_what_was_let_in(self):
        def open_one():
            peer = socket.socket()
            peer.bind(("127.0.0.11", 0))
            try:
                peer.connect(("127.0.0.1", self.pair.port))
            except OSError:
                pass  # refused
            peer.close()

        # Until the proxy says that the place has opened what it may, and then more, each refused.
        opened = 0
        while not re.search(r"warning: proxy: a place, 127\.0\.0\.11, has opened its", self.pair.said()):
            open_one()
            opened += 1
            self.assertLess(opened, 20000, self.pair.said())
        rate = int(re.search(r"has opened its ([\d,]+) connections", self.pair.said()).group(1).replace(",", ""))
        for _ in range(500):
            open_one()
        folder = os.path.dirname(re.search(r"--behind-proxy\x00([^\x00]+)",
                                           read(f"/proc/{self.pair.child('nuvifin-server')}/cmdline")).group(1))
        proxy = socket.socket(socket.AF_UNIX)
        proxy.connect(os.path.join(folder, "proxy.sock"))
        proxy.sendall(b"show table public key ::ffff:127.0.0.11\n")
        listed = b""
        while chunk := proxy.recv(65536):
            listed += chunk
        proxy.close()
        # What was refused counts for nothing: the count is the rate. Each of the proxy's threads reads the count
        # and then adds its connection to it, so those that take the last connections at once may let one each
        # past it.
        threads = int(re.search(r"\n\s*nbthread (\d+)\n", read(os.path.join(ROOT, "scripts", "serve-public.cfg")))
                      .group(1))
        counted = int(re.search(rb"gpc0_rate\(10000\)=(\d+)", listed).group(1))
        self.assertIn(counted, range(rate, rate + threads), listed)
        self.assertEqual(ask(self.pair.port, "/game", b"gettime=null")[0], 200)

    def test_the_socket_channel_holds_a_share_of_each_place(self):
        def upgraded(source):
            peer = socket.socket()
            peer.bind((source, 0))
            peer.settimeout(10)
            peer.connect(("127.0.0.1", self.pair.port))
            peer.sendall(b"GET / HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                         b"Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
            try:
                return peer, peer.recv(4096).startswith(b"HTTP/1.1 101")
            except OSError:
                return peer, False

        # Three places, each beyond its share: more in all than the channel holds alone, which the proxy's
        # counts stand for behind it.
        held = {place: [upgraded(place) for _ in range(20)] for place in ("127.0.0.6", "127.0.0.8", "127.0.0.10")}
        share = self.share("socket channel connections")
        self.assertGreater(3 * share, 32)
        for place, peers in held.items():
            self.assertEqual(sum(1 for _, isUpgraded in peers if isUpgraded), share, place)
        other, isUpgraded = upgraded("127.0.0.7")
        self.assertTrue(isUpgraded)
        kept = [peer for peers in held.values() for peer, isUpgraded in peers if isUpgraded] + [other]
        time.sleep(0.5)
        self.assertEqual(sum(not closed(peer) for peer in kept), 3 * share + 1)
        for peers in held.values():
            for peer, _ in peers:
                peer.close()
        other.close()


HOLD = """
import socket, sys, time
port, sources, count = int(sys.argv[1]), sys.argv[2].split(","), int(sys.argv[3])
held = []
for source in sources:
    for _ in range(count):
        peer = socket.socket(socket.AF_INET6)
        peer.bind((source, 0))
        peer.settimeout(5)
        try:
            peer.connect((sys.argv[4], port))
            held.append(peer)
        except OSError:
            peer.close()
print(len(held), flush=True)
time.sleep(float(sys.argv[5]))
"""


@unittest.skipUnless(os.geteuid() == 0 and shutil.which("ip"), "places of IPv6 of their own need a network namespace")
class ProviderTest(PairTest):
    """The sites of one provider's IPv6 /32, from a network namespace of the test's own: together they hold the
    /32's share of the proxy's connections, however many sites there are, each within its own."""

    files = staticmethod(few_files)
    host = "::"

    def setUp(self):
        net = 50 + os.getpid() % 200
        self.name, self.link = f"nuvifin-test-{os.getpid()}", f"nvt{os.getpid() % 100000}"
        self.host6, self.provider = f"fd5c:{net:x}::1", f"fd5d:{net:x}"
        run = lambda *command: subprocess.run(command, check=True, capture_output=True)
        inside = lambda *command: run("ip", "netns", "exec", self.name, *command)
        run("ip", "netns", "add", self.name)
        self.addCleanup(subprocess.run, ["ip", "netns", "del", self.name], capture_output=True)
        run("ip", "link", "add", self.link + "a", "type", "veth", "peer", "name", self.link + "b")
        self.addCleanup(subprocess.run, ["ip", "link", "del", self.link + "a"], capture_output=True)
        run("ip", "link", "set", self.link + "b", "netns", self.name)
        run("ip", "-6", "addr", "add", self.host6 + "/64", "dev", self.link + "a", "nodad")
        run("ip", "link", "set", self.link + "a", "up")
        run("ip", "-6", "route", "add", self.provider + "::/32", "dev", self.link + "a")
        # Three sites of the provider, two homes of each, a /64 of each home.
        self.sources = [f"{self.provider}:{site:x}:{0x100 * (home + 1):x}::2" for site in (1, 2, 3) for home in (0, 1)]
        for source in self.sources:
            inside("ip", "-6", "addr", "add", source + "/64", "dev", self.link + "b", "nodad")
        inside("ip", "link", "set", self.link + "b", "up")
        inside("ip", "-6", "route", "add", self.host6, "dev", self.link + "b")
        super().setUp()

    def test_the_sites_of_one_provider_hold_its_share_and_leave_the_rest(self):
        # A place's share at 3,000 files, 34: each /48 holds its 68, and the three 204, past the /32's 136.
        holders = subprocess.Popen(["ip", "netns", "exec", self.name, sys.executable, "-c", HOLD, str(self.pair.port),
                                    ",".join(self.sources), "34", self.host6, "8"],
                                   stdout=subprocess.PIPE, text=True)
        self.addCleanup(holders.wait)
        self.addCleanup(holders.kill)
        self.assertEqual(holders.stdout.readline().strip(), "204")  # dropped without a word, as if held
        for _ in range(100):
            found = re.search(r"warning: proxy: a /32, (\S+), holds its share of (\d+) connections;", self.pair.said())
            if found:
                break
            time.sleep(0.05)
        self.assertIsNotNone(found, self.pair.said())
        self.assertEqual(found.groups(), (f"{self.provider}::/32", "136"))
        # Each site holds no more than its own share, and every other place is answered.
        # Each site held no more than its own share, nor any home.
        for shown in re.findall(r"warning: proxy: a /(?:48|56), .*holds its share of (\d+) connections", self.pair.said()):
            self.assertIn(shown, ("68", "34"))
        proxy = socket.socket(socket.AF_UNIX)
        proxy.connect(os.path.join(os.path.dirname(re.search(r"--behind-proxy\x00([^\x00]+)", read(
            f"/proc/{self.pair.child('nuvifin-server')}/cmdline")).group(1)), "proxy.sock"))
        proxy.sendall(b"show table sites\n")
        listed = b""
        while chunk := proxy.recv(65536):
            listed += chunk
        proxy.close()
        held = [int(n) for n in re.findall(rb"conn_cur=(\d+)", listed)]
        self.assertLessEqual(max(held), 68, listed)
        self.assertLessEqual(sum(held), 136, listed)
        self.assertEqual(ask(self.pair.port, "/game", b"gettime=null")[0], 200)


class AloneTest(unittest.TestCase):
    def test_the_server_alone_on_an_address_of_the_network_says_so(self):
        folder = tempfile.mkdtemp(prefix="serve-public-test-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        for host, warned in (("0.0.0.0", True), ("127.0.0.1", False)):
            server = subprocess.Popen([os.path.join(BUILD, "nuvifin-server"), "--host", host, "--port", "0",
                                       "--database", os.path.join(folder, "s.sqlite")],
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            self.assertTrue(server.stdout.readline().startswith("listening on"))
            server.terminate()
            _, errors = server.communicate(30)
            self.assertEqual("faces the network alone" in errors, warned, errors)


if __name__ == "__main__":
    unittest.main(verbosity=2)
