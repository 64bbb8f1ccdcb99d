#!/usr/bin/python3
"""Independent readers of the image files the export writes, for the tests.

  image-readers.py list-ico FILE
      one line per ICO entry as icotool -l sees it: "INDEX WIDTH HEIGHT BITS"
  image-readers.py list-icns FILE
      one line per ICNS element as icns2png -l sees it, in file order: "TYPE WIDTHxHEIGHT BITS",
      then one line "unparsed TYPE" per element libicns warns it cannot parse
  image-readers.py pil-icns-sizes FILE
      the pixel sizes PIL's ICNS reader offers (width times scale), ascending, on one line
  image-readers.py identify FILE
      ImageMagick's "%m %wx%h %[channels]" of the file, e.g. "BMP3 16x16 srgba"
  image-readers.py quality FILE
      ImageMagick's estimate of a JPEG file's quality, e.g. "90"
  image-readers.py pnmfile FILE
      netpbm's description of a PNM file (pnmfile refuses anything else)
  image-readers.py compare READER FILE INDEX RAW WIDTH HEIGHT [--colour-only] [--tolerance N]
      decodes image INDEX (0 for a plain file) of FILE with READER and compares it with RAW,
      WIDTH x HEIGHT straight RGBA bytes the test dumped: alpha exactly and colour wherever
      alpha > 0; with --colour-only, colour wherever RAW's alpha > 0 and alpha not at all.
      READER is "icotool" (icotool -x, then the extracted PNG read by PIL), "icns2png"
      (icns2png -x, then the extracted WIDTH x HEIGHT 32-bit PNG read by PIL) or "pil" (an ICO
      frame through IcoImagePlugin.IcoFile(...).frame(INDEX); the WIDTH x HEIGHT image of an
      ICNS file, at scale 1 or, when only that is offered, 2; any other file as PIL opens it)
      or "magick" (ImageMagick's stream -map rgba, for TIFF and XPM, whose alpha or colours PIL
      misreads). INDEX is not used for ICNS files. With --tolerance N a colour channel may
      differ by up to N (lossy and quantised formats); alpha is still compared exactly.

Exit status: 0 done or equal, 1 different or unreadable (with the reason on stderr),
77 when a reader is not installed (the calling test skips).
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

MISSING = 77


def need(program):
    if shutil.which(program) is None:
        print(f"{program} is not installed", file=sys.stderr)
        sys.exit(MISSING)


def pil():
    try:
        from PIL import Image, IcoImagePlugin
        return Image, IcoImagePlugin
    except ImportError:
        print("python3-pil is not installed", file=sys.stderr)
        sys.exit(MISSING)


def run_tool(command):
    """The finished run of an installed `command`, or None (with its complaint on stderr)."""
    need(command[0])
    out = subprocess.run(command, capture_output=True, text=True)
    if out.returncode != 0:
        print(out.stderr, file=sys.stderr)
        return None
    return out


def list_ico(path):
    out = run_tool(["icotool", "-l", path])
    if out is None:
        return 1
    for line in out.stdout.splitlines():
        fields = dict(re.findall(r"--([a-z-]+)=(\d+)", line))
        print(int(fields["index"]) - 1, fields["width"], fields["height"], fields["bit-depth"])
    return 0


def list_icns(path):
    out = run_tool(["icns2png", "-l", path])
    if out is None:
        return 1
    for line in out.stdout.splitlines():
        element = re.match(r"\s*'(.{4})' (\d+)x(\d+) (\d+)-bit", line)
        if element:
            print(f"{element.group(1)} {element.group(2)}x{element.group(3)} {element.group(4)}")
    for line in out.stderr.splitlines():
        warning = re.search(r"Unable to parse icon type '(.{4})'", line)
        if warning:
            print("unparsed", warning.group(1))
    return 0


def pil_icns_sizes(path):
    Image, _ = pil()
    with Image.open(path) as image:
        sizes = sorted({width * scale for width, _, scale in image.info["sizes"]})
    print(" ".join(str(size) for size in sizes))
    return 0


def identify(path):
    out = run_tool(["identify", "-format", "%m %wx%h %[channels]", path])
    if out is None:
        return 1
    print(out.stdout.strip())
    return 0


def quality(path):
    out = run_tool(["identify", "-format", "%Q", path])
    if out is None:
        return 1
    print(out.stdout.strip())
    return 0


def pnmfile(path):
    out = run_tool(["pnmfile", path])
    if out is None:
        return 1
    print(out.stdout.strip())
    return 0


def magick_rgba(path, width, height):
    """The file's pixels as straight RGBA bytes through ImageMagick, without PIL."""
    need("stream")
    out = subprocess.run(["stream", "-map", "rgba", "-storage-type", "char", path, "-"], capture_output=True)
    if out.returncode != 0 or len(out.stdout) != width * height * 4:
        raise ValueError(f"stream gave {len(out.stdout)} bytes: {out.stderr.decode(errors='replace').strip()}")
    return out.stdout


def ico_offset(path, index):
    """Where the data of entry `index` starts, as the file's own directory says."""
    with open(path, "rb") as f:
        directory = f.read(6 + 16 * (index + 1))
    return struct.unpack_from("<I", directory, 6 + 16 * index + 12)[0]


def decode(reader, path, index, width, height):
    Image, IcoImagePlugin = pil()
    if reader == "pil":
        if path.endswith(".icns"):
            image = Image.open(path)
            # 1024 pixels are offered only as 512 at scale 2.
            whole = (width, height, 1)
            image.size = whole if whole in image.info["sizes"] else (width // 2, height // 2, 2)
            image.load()
            return image.convert("RGBA")
        if path.endswith(".ico"):
            with open(path, "rb") as f:
                ico = IcoImagePlugin.IcoFile(f)
                # PIL sorts its frames by the directory's sizes, which say 256 for every PNG
                # entry of 256 or more: find the entry by where its data starts.
                offset = ico_offset(path, index)
                frame = [i for i, entry in enumerate(ico.entry) if entry["offset"] == offset]
                if len(frame) != 1:
                    raise ValueError(f"no frame at offset {offset}")
                return ico.frame(frame[0]).convert("RGBA")
        return Image.open(path).convert("RGBA")
    if reader == "icotool":
        need("icotool")
        # Everything is extracted: icotool 0.32 with --index past a PNG entry extracts the wrong
        # data, while a whole extraction names each file after its entry's number.
        with tempfile.TemporaryDirectory() as folder:
            out = subprocess.run(["icotool", "-x", "-o", folder, path], capture_output=True, text=True)
            prefix = os.path.splitext(os.path.basename(path))[0] + f"_{index + 1}_"
            files = [name for name in os.listdir(folder) if name.startswith(prefix)]
            if out.returncode != 0 or len(files) != 1:
                raise ValueError(f"icotool -x failed: {out.stderr.strip()}")
            image = Image.open(os.path.join(folder, files[0]))
            image.load()
            return image.convert("RGBA")
    if reader == "icns2png":
        need("icns2png")
        with tempfile.TemporaryDirectory() as folder:
            out = subprocess.run(["icns2png", "-x", "-o", folder, path], capture_output=True, text=True)
            name = os.path.splitext(os.path.basename(path))[0] + f"_{width}x{height}x32.png"
            if out.returncode != 0 or name not in os.listdir(folder):
                raise ValueError(f"icns2png -x gave no {name}: {out.stderr.strip()}")
            image = Image.open(os.path.join(folder, name))
            image.load()
            return image.convert("RGBA")
    raise ValueError(f"unknown reader {reader}")


def compare(reader, path, index, raw, width, height, colour_only, tolerance):
    try:
        if reader == "magick":
            actual = magick_rgba(path, width, height)
        else:
            image = decode(reader, path, index, width, height)
            if image.size != (width, height):
                print(f"{reader}: size {image.size[0]}x{image.size[1]}, expected {width}x{height}", file=sys.stderr)
                return 1
            actual = image.tobytes()
    except Exception as error:  # any reader failure is a difference
        print(f"{reader} cannot read {path}: {error}", file=sys.stderr)
        return 1
    with open(raw, "rb") as f:
        expected = f.read()
    if actual == expected:  # the usual case, without a walk over every pixel
        return 0
    for i in range(width * height):
        e = expected[4 * i:4 * i + 4]
        a = actual[4 * i:4 * i + 4]
        alpha_differs = not colour_only and e[3] != a[3]
        colour_differs = e[3] > 0 and any(abs(e[c] - a[c]) > tolerance for c in range(3))
        if alpha_differs or colour_differs:
            print(f"{reader}: pixel {i % width},{i // width} is {tuple(a)}, expected {tuple(e)}", file=sys.stderr)
            return 1
    return 0


def main(args):
    if len(args) == 2 and args[0] == "list-ico":
        return list_ico(args[1])
    if len(args) == 2 and args[0] == "list-icns":
        return list_icns(args[1])
    if len(args) == 2 and args[0] == "pil-icns-sizes":
        return pil_icns_sizes(args[1])
    if len(args) == 2 and args[0] == "identify":
        return identify(args[1])
    if len(args) == 2 and args[0] == "quality":
        return quality(args[1])
    if len(args) == 2 and args[0] == "pnmfile":
        return pnmfile(args[1])
    if len(args) >= 7 and args[0] == "compare":
        options = args[7:]
        colour_only = "--colour-only" in options
        tolerance = 0
        if "--tolerance" in options:
            tolerance = int(options[options.index("--tolerance") + 1])
        return compare(args[1], args[2], int(args[3]), args[4], int(args[5]), int(args[6]), colour_only, tolerance)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
