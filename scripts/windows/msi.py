#!/usr/bin/env python3
"""The Windows Installer package, made by scripts/windows.sh with Debian's msitools:

  msi.py build --folder DIR --files files.txt --version X.Y.Z --icon icon.ico --kept settings.ini --out X.msi
  msi.py check X.msi --folder DIR --files files.txt --version X.Y.Z --kept settings.ini [--same-components OTHER.msi]

"build" writes the WiX source from the folder's one file list (beside X.msi, as X.wxs) and compiles it
with wixl; "check" reads the tables back with msiinfo and fails on anything the package must not be.

Every file is a component of its own with the file as key path, its GUID derived from its path, so
a component keeps its GUID from version to version and a newer package can replace an older one
after installing itself (RemoveExistingProducts after InstallExecute): the old product then only
takes away what the new one no longer has. The kept file (the sales address) is the administrator's:
never overwritten once there (wixl 0.101 cannot say NeverOverwrite, so that bit is set in the
Component table afterwards), and, being a component of both versions, not removed by the older
one's removal during an upgrade. Removing the product removes it.
"""

import argparse
import hashlib
import os
import re
import subprocess
import sys
import tempfile
import uuid
from xml.sax.saxutils import quoteattr

PRODUCT = "Zuduzivozozevidadu Rotationsverdampfer"
PUBLISHER = "Varnholt"
EXE = "rotationsverdampfer.exe"
# Fixed for the life of the product: Windows Installer finds older versions to replace by it.
UPGRADE_CODE = "ED940A1C-BFFA-4A6C-8740-B512998C6BE0"
# Names the component GUIDs and product codes derived here; changing it would orphan installations.
NAMESPACE = uuid.UUID("4e032582-4528-42ad-8a5e-e90400b88c53")
# The NSIS setup's entry in Add/Remove Programs: both installing into one folder would break the
# removal of either, so the package refuses to install over it.
NSIS_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Rotationsverdampfer"
# German, as the program's built-in texts.
LANGUAGE = "1031"
# Windows Installer: 64-bit component (256), never overwrite an existing key path (128).
WIN64, NEVER_OVERWRITE = 256, 128
KEPT_COMPONENT = "settings"


def guid(kind, name):
    return str(uuid.uuid5(NAMESPACE, kind + ":" + name)).upper()


def product_code(version):
    return guid("product", version)


def component_guid(path):
    # Windows' file names ignore case, so the same file is the same component whatever its case.
    return guid("component", path.lower())


def identifier(prefix, path):
    """A table key for PATH: letters, digits, underscores and periods, at most 72 characters."""
    readable = re.sub(r"[^A-Za-z0-9_.]", "_", path)[:48]
    return "%s_%s_%s" % (prefix, readable, hashlib.sha1(path.encode("utf-8")).hexdigest()[:10])


def read_files(path):
    with open(path, encoding="utf-8") as f:
        files = [line.rstrip("\n") for line in f if line.strip()]
    if len(set(f.lower() for f in files)) != len(files):
        sys.exit("msi.py: %s names a file twice (Windows ignores case)" % path)
    return files


def wxs(folder, files, version, icon, kept, base):
    """The WiX source, its file names relative to BASE (wixl takes no absolute ones)."""
    tree = {}  # folder -> (subfolders, files), "" the installation folder
    for path in files:
        parts = path.split("/")
        for depth in range(len(parts)):
            tree.setdefault("/".join(parts[:depth]), (set(), []))
            if depth:
                tree["/".join(parts[:depth - 1])][0].add("/".join(parts[:depth]))
        tree["/".join(parts[:-1])][1].append(path)

    out = []
    components = []

    def emit_folder(name, indent):
        pad = " " * indent
        subfolders, names = tree[name]
        for path in sorted(names):
            cid = KEPT_COMPONENT if path == kept else identifier("c", path)
            fid = "exe" if path == EXE else identifier("f", path)
            components.append(cid)
            out.append('%s<Component Id="%s" Guid="%s" Win64="yes">' % (pad, cid, component_guid(path)))
            out.append('%s  <File Id="%s" Name=%s Source=%s KeyPath="yes"/>'
                       % (pad, fid, quoteattr(os.path.basename(path)), quoteattr(os.path.relpath(os.path.join(folder, path), base))))
            if path == EXE:
                # Not advertised: a plain link to the program, started in its folder, as the NSIS
                # setup makes it.
                out.append('%s  <Shortcut Id="StartMenu" Directory="ProgramMenuFolder" Name=%s Target="[#exe]" '
                           'WorkingDirectory="INSTALLDIR"/>' % (pad, quoteattr(PRODUCT)))
            out.append("%s</Component>" % pad)
        for sub in sorted(subfolders):
            out.append('%s<Directory Id="%s" Name=%s>' % (pad, identifier("d", sub), quoteattr(os.path.basename(sub))))
            emit_folder(sub, indent + 2)
            out.append("%s</Directory>" % pad)

    emit_folder("", 10)
    head = f"""<?xml version="1.0" encoding="utf-8"?>
<!-- Made by scripts/windows/msi.py from the folder's file list; do not edit. -->
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="{product_code(version)}" Name={quoteattr(PRODUCT)} Language="{LANGUAGE}" Codepage="1252"
           Version="{version}" Manufacturer={quoteattr(PUBLISHER)} UpgradeCode="{UPGRADE_CODE}">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine" Languages="{LANGUAGE}"
             Description={quoteattr(PRODUCT + " " + version)} Manufacturer={quoteattr(PUBLISHER)}/>
    <MajorUpgrade DowngradeErrorMessage={quoteattr("A newer version of " + PRODUCT + " is already installed.")}/>
    <!-- The older version goes after this one is installed, so that the components both have
         (the sales address among them) stay. -->
    <InstallExecuteSequence>
      <RemoveExistingProducts After="InstallExecute"/>
    </InstallExecuteSequence>
    <Property Id="NSISSETUP">
      <RegistrySearch Id="NsisSetup" Root="HKLM" Key={quoteattr(NSIS_KEY)} Name="InstallLocation" Type="raw" Win64="yes"/>
    </Property>
    <Condition Message={quoteattr(PRODUCT + " is installed by its setup program. Remove it in Settings > Apps first.")}>NOT NSISSETUP OR Installed</Condition>
    <Media Id="1" Cabinet="program.cab" EmbedCab="yes"/>
    <Icon Id="icon.ico" SourceFile={quoteattr(os.path.relpath(icon, base))}/>
    <Property Id="ARPPRODUCTICON" Value="icon.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramMenuFolder"/>
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="Publisher" Name={quoteattr(PUBLISHER)}>
          <!-- The publisher's folder goes with the program's, when nothing else is left in it. -->
          <Component Id="PublisherFolder" Guid="{guid("component", "publisher folder")}" Win64="yes">
            <RemoveFolder Id="RemovePublisherFolder" On="uninstall"/>
          </Component>
        <Directory Id="INSTALLDIR" Name="Rotationsverdampfer">"""
    tail = """        </Directory>
        </Directory>
      </Directory>
    </Directory>
    <Feature Id="Program" Level="1" Absent="disallow">
      <ComponentRef Id="PublisherFolder"/>
""" + "".join('      <ComponentRef Id="%s"/>\n' % c for c in components) + """    </Feature>
  </Product>
</Wix>
"""
    return head + "\n" + "\n".join(out) + "\n" + tail


def build(args):
    files = read_files(args.files)
    if args.kept not in files:
        sys.exit("msi.py: the file list lacks %s" % args.kept)
    if EXE not in files:
        sys.exit("msi.py: the file list lacks %s" % EXE)
    source = os.path.splitext(args.out)[0] + ".wxs"
    base = os.path.dirname(os.path.abspath(source))
    with open(source, "w", encoding="utf-8") as f:
        f.write(wxs(os.path.abspath(args.folder), files, args.version, os.path.abspath(args.icon), args.kept, base))
    if os.path.exists(args.out):
        os.remove(args.out)
    # wixl checks little and says what it ignores only on stderr: anything it says fails the build.
    result = subprocess.run(["wixl", "--arch", "x64", "-o", os.path.abspath(args.out), os.path.basename(source)],
                            cwd=base, capture_output=True, text=True)
    if result.returncode != 0 or result.stderr.strip() or not os.path.exists(args.out):
        sys.exit("msi.py: wixl failed on %s:\n%s%s" % (source, result.stdout, result.stderr))
    subprocess.run(["msibuild", args.out, "-q",
                    "UPDATE `Component` SET `Attributes` = %d WHERE `Component` = '%s'"
                    % (WIN64 | NEVER_OVERWRITE, KEPT_COMPONENT)], check=True)


def table(msi, name):
    # msiinfo writes a table's binary data (the Icon table's) into a folder of the current one.
    with tempfile.TemporaryDirectory() as scratch:
        text = subprocess.run(["msiinfo", "export", os.path.abspath(msi), name], cwd=scratch, capture_output=True,
                              text=True, check=True).stdout
    lines = text.split("\r\n") if "\r\n" in text else text.split("\n")
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def check(args):
    msi, files, problems = args.msi, read_files(args.files), []

    def expect(ok, what):
        if not ok:
            problems.append(what)

    tables = set(subprocess.run(["msiinfo", "tables", msi], capture_output=True, text=True, check=True).stdout.split())
    props = {row["Property"]: row["Value"] for row in table(msi, "Property")}
    expect(props.get("ProductCode") == "{%s}" % product_code(args.version), "ProductCode %s" % props.get("ProductCode"))
    expect(props.get("UpgradeCode", "").upper() == "{%s}" % UPGRADE_CODE, "UpgradeCode %s" % props.get("UpgradeCode"))
    expect(props.get("ProductVersion") == args.version, "ProductVersion %s" % props.get("ProductVersion"))
    expect(props.get("ProductName") == PRODUCT, "ProductName %s" % props.get("ProductName"))
    expect(props.get("Manufacturer") == PUBLISHER, "Manufacturer %s" % props.get("Manufacturer"))
    expect(props.get("ALLUSERS") == "1", "not per machine (ALLUSERS %s)" % props.get("ALLUSERS"))
    expect(props.get("ARPNOMODIFY") == "1", "Add/Remove Programs offers to modify it")
    expect(props.get("ARPPRODUCTICON") in {r["Name"] for r in table(msi, "Icon")}, "no icon for Add/Remove Programs")
    expect("REBOOT" not in props, "REBOOT is set")

    # Files: exactly the list, each the key path of its own component with its path's GUID.
    directories = {r["Directory"]: r for r in table(msi, "Directory")}

    def path_of(directory):
        parts = []
        while directory and directory != "TARGETDIR":
            row = directories[directory]
            name = row["DefaultDir"].split(":")[-1].split("|")[-1]
            # Windows' own folders (Program Files) are named by their property.
            parts.append(directory if name == "." else name)
            directory = row["Directory_Parent"]
        return list(reversed(parts))

    components = {r["Component"]: r for r in table(msi, "Component")}
    installed = {}
    for row in table(msi, "File"):
        if row["Component_"] not in components:
            problems.append("%s: no component %s" % (row["FileName"], row["Component_"]))
            continue
        component = components[row["Component_"]]
        folder = path_of(component["Directory_"])
        top = ["ProgramFiles64Folder", PUBLISHER, "Rotationsverdampfer"]
        expect(folder[:3] == top, "%s outside Program Files\\%s" % (row["FileName"], PUBLISHER))
        relative = "/".join(folder[3:] + [row["FileName"].split("|")[-1]])
        installed[relative] = row
        expect(component["KeyPath"] == row["File"], "%s is not its component's key path" % relative)
        expect(component["ComponentId"] == "{%s}" % component_guid(relative),
               "%s: component GUID %s is not its path's" % (relative, component["ComponentId"]))
        attributes = int(component["Attributes"])
        expect(attributes & WIN64, "%s: not a 64-bit component" % relative)
        expect(bool(attributes & NEVER_OVERWRITE) == (relative == args.kept),
               "%s: NeverOverwrite %s" % (relative, "missing" if relative == args.kept else "set"))
        expect(int(row["FileSize"]) == os.path.getsize(os.path.join(args.folder, relative)),
               "%s: another size than the folder's" % relative)
    expect(sorted(installed) == sorted(files), "files other than the list: %s" % sorted(set(installed) ^ set(files)))
    expect(len(components) == len(files) + 1 and components.get("PublisherFolder", {}).get("Directory_") == "Publisher",
           "%d components for %d files and the publisher's folder" % (len(components), len(files)))
    expect([(r["Component_"], r["DirProperty"], r["FileName"]) for r in table(msi, "RemoveFile")]
           == [("PublisherFolder", "Publisher", "")], "RemoveFile rows other than the publisher's folder")
    expect(path_of("INSTALLDIR") == ["ProgramFiles64Folder", PUBLISHER, "Rotationsverdampfer"],
           "installs into %s" % "\\".join(path_of("INSTALLDIR")))

    shortcuts = table(msi, "Shortcut")
    expect(len(shortcuts) == 1 and shortcuts[0]["Directory_"] == "ProgramMenuFolder"
           and shortcuts[0]["Name"] == PRODUCT and shortcuts[0]["Target"] == "[#exe]"
           and shortcuts[0]["WkDir"] == "INSTALLDIR", "Start-menu shortcut: %s" % shortcuts)

    upgrades = table(msi, "Upgrade")
    older = [u for u in upgrades if u["VersionMax"] == args.version and not int(u["Attributes"]) & 2]
    newer = [u for u in upgrades if u["VersionMin"] == args.version and int(u["Attributes"]) & 2]
    expect(all(u["UpgradeCode"] == "{%s}" % UPGRADE_CODE for u in upgrades) and len(older) == 1 and len(newer) == 1,
           "Upgrade rows: %s" % upgrades)
    sequence = {r["Action"]: int(r["Sequence"]) for r in table(msi, "InstallExecuteSequence")}
    expect("InstallExecute" in sequence and "RemoveExistingProducts" in sequence
           and sequence["InstallFiles"] < sequence["InstallExecute"] < sequence["RemoveExistingProducts"]
           < sequence["InstallFinalize"], "RemoveExistingProducts not after InstallExecute")
    for action in ("ScheduleReboot", "ForceReboot"):
        expect(action not in sequence, "%s in the sequence" % action)
    # No code of ours or anyone's runs: no custom action, no binary to run one from.
    expect(not table(msi, "CustomAction") if "CustomAction" in tables else True, "custom actions")
    expect(not table(msi, "Binary") if "Binary" in tables else True, "binaries")

    if args.same_components:
        mine = {r["Component"]: r["ComponentId"] for r in components.values()}
        theirs = {r["Component"]: r["ComponentId"] for r in table(args.same_components, "Component")}
        expect(mine == theirs, "components differ from %s's" % args.same_components)

    for problem in problems:
        print("msi.py: %s: %s" % (msi, problem), file=sys.stderr)
    if problems:
        sys.exit(1)
    print("%s: %d files in as many components, Program Files\\%s\\Rotationsverdampfer, Start-menu shortcut, "
          "upgrade from older versions, %s never overwritten, no custom action"
          % (os.path.basename(msi), len(installed), PUBLISHER, args.kept))


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    b = commands.add_parser("build")
    b.add_argument("--icon", required=True)
    b.add_argument("--out", required=True)
    c = commands.add_parser("check")
    c.add_argument("msi")
    c.add_argument("--same-components")
    for p in (b, c):
        p.add_argument("--folder", required=True)
        p.add_argument("--files", required=True)
        p.add_argument("--version", required=True)
        p.add_argument("--kept", required=True)
    args = parser.parse_args()
    build(args) if args.command == "build" else check(args)


if __name__ == "__main__":
    main()
