"""A pointer device of the compositor's own, made by a Wayland client.

wlroots compositors (sway) take input from clients through the
zwlr_virtual_pointer_manager_v1 protocol: the compositor treats the events
as a mouse's, moves its cursor, and a press on a window that asks for a
move makes it the compositor's interactive move, exactly as with a real
mouse. The headless backend has no input devices at all; while this pointer
exists the seat has one, so programs get their wl_pointer.

Debian has no client library for this protocol that a test can use, so the
few requests are written on the wire here (little-endian, as the machine).
"""

import os
import socket
import struct
import time

BTN_LEFT = 0x110
PRESSED, RELEASED = 1, 0


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


class VirtualPointer:
    """One pointer on the compositor at WAYLAND_DISPLAY of `env`."""

    def __init__(self, env, timeout=30.0):
        name = env["WAYLAND_DISPLAY"]
        path = name if name.startswith("/") else os.path.join(env["XDG_RUNTIME_DIR"], name)
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.settimeout(timeout)
        self._socket.connect(path)
        self._next_id = 2
        self._buffer = b""
        self._time = 0
        registry = self._new_id()
        self._send(1, 1, struct.pack("=I", registry))  # wl_display.get_registry
        globals_ = {}
        for object_id, opcode, body in self._round_trip():
            if object_id == registry and opcode == 0:  # wl_registry.global
                number, length = struct.unpack_from("=II", body)
                interface = body[8:8 + length - 1].decode()
                globals_[interface] = number
        if "zwlr_virtual_pointer_manager_v1" not in globals_:
            raise RuntimeError("the compositor offers no virtual pointers")
        manager = self._new_id()
        self._send(registry, 0, struct.pack("=I", globals_["zwlr_virtual_pointer_manager_v1"])
                   + _string("zwlr_virtual_pointer_manager_v1") + struct.pack("=II", 1, manager))
        self._pointer = self._new_id()
        # create_virtual_pointer(seat: none, the compositor's default seat)
        self._send(manager, 0, struct.pack("=II", 0, self._pointer))
        self._round_trip()

    def close(self):
        self._socket.close()

    # -- the pointer ----------------------------------------------------

    def move_to(self, x, y, extent):
        """Puts the cursor at (x, y) of a layout `extent` (width, height)
        in logical pixels."""
        self._event(1, struct.pack("=IIIII", self._tick(), x, y, extent[0], extent[1]))

    def move_by(self, dx, dy):
        self._event(0, struct.pack("=Iii", self._tick(), dx * 256, dy * 256))

    def press(self, button=BTN_LEFT):
        self._event(2, struct.pack("=III", self._tick(), button, PRESSED))

    def release(self, button=BTN_LEFT):
        self._event(2, struct.pack("=III", self._tick(), button, RELEASED))

    def _event(self, opcode, body):
        self._send(self._pointer, opcode, body)
        self._send(self._pointer, 4, b"")  # frame
        # Handled in order: after the round trip the compositor has acted.
        self._round_trip()

    def _tick(self):
        self._time += 10
        return self._time

    # -- the wire ---------------------------------------------------------

    def _new_id(self):
        self._next_id += 1
        return self._next_id - 1

    def _send(self, object_id, opcode, body):
        self._socket.sendall(struct.pack("=II", object_id, (8 + len(body)) << 16 | opcode) + body)

    def _round_trip(self):
        """Events up to the answer of a wl_display.sync."""
        callback = self._new_id()
        self._send(1, 0, struct.pack("=I", callback))
        events = []
        end = time.monotonic() + self._socket.gettimeout()
        while True:
            while len(self._buffer) >= 8:
                object_id, word = struct.unpack_from("=II", self._buffer)
                size = word >> 16
                if len(self._buffer) < size:
                    break
                event = (object_id, word & 0xFFFF, self._buffer[8:size])
                self._buffer = self._buffer[size:]
                if object_id == 1 and event[1] == 0:  # wl_display.error
                    raise RuntimeError(f"the compositor refused a request: {event[2]!r}")
                if object_id == callback:
                    return events
                events.append(event)
            if time.monotonic() > end:
                raise TimeoutError("the compositor did not answer")
            data = self._socket.recv(65536)
            if not data:
                raise RuntimeError("the compositor closed the connection")
            self._buffer += data
