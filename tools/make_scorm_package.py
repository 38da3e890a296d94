#!/usr/bin/env python3
"""A program's web page as a SCORM 1.2 package for a learning platform.

  make_scorm_package.py OUT.zip WEB_DIR PROGRAM TITLE FILE... -- TEST=TITLE...

The package holds the page's FILEs (from WEB_DIR) and an imsmanifest.xml with one SCO for the
free program (PROGRAM.html) and one for each TEST (PROGRAM.html?test=TEST, which starts the
program in that test). The zip is the same for the same input: its entries carry one fixed time.
"""
import os
import sys
import zipfile
from xml.sax.saxutils import escape, quoteattr

FIXED_TIME = (2020, 1, 1, 0, 0, 0)


def manifest(program, title, files, tests):
    page = program + ".html"
    items = ['      <item identifier="item-%s" identifierref="sco-%s" isvisible="true">\n'
             '        <title>%s</title>\n      </item>' % (program, program, escape(title))]
    resources = ['    <resource identifier="sco-%s" type="webcontent" adlcp:scormtype="sco" '
                 'href=%s>\n      <dependency identifierref="page-files"/>\n    </resource>' %
                 (program, quoteattr(page))]
    for name, test_title in tests:
        items.append('      <item identifier="item-%s" identifierref="sco-%s" isvisible="true">\n'
                     '        <title>%s</title>\n      </item>' % (name, name, escape(test_title)))
        resources.append('    <resource identifier="sco-%s" type="webcontent" adlcp:scormtype="sco" '
                         'href=%s>\n      <dependency identifierref="page-files"/>\n    </resource>'
                         % (name, quoteattr(page + "?test=" + name)))
    resources.append('    <resource identifier="page-files" type="webcontent" adlcp:scormtype="asset">\n'
                     + "\n".join('      <file href=%s/>' % quoteattr(f) for f in files)
                     + '\n    </resource>')
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<manifest identifier="%s-scorm" version="1.0"\n'
            '    xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"\n'
            '    xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"\n'
            '    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"\n'
            '    xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd'
            ' http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd'
            ' http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">\n'
            '  <metadata>\n    <schema>ADL SCORM</schema>\n    <schemaversion>1.2</schemaversion>\n'
            '  </metadata>\n'
            '  <organizations default="org-%s">\n'
            '    <organization identifier="org-%s">\n      <title>%s</title>\n%s\n'
            '    </organization>\n  </organizations>\n'
            '  <resources>\n%s\n  </resources>\n</manifest>\n' % (
                program, program, program, escape(title), "\n".join(items), "\n".join(resources)))


def main(argv):
    if "--" not in argv or len(argv) < 6:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    split = argv.index("--")
    out, web_dir, program, title = argv[1:5]
    files = argv[5:split]
    tests = []
    for pair in argv[split + 1:]:
        name, _, test_title = pair.partition("=")
        if not name.isalpha() or not name.islower() or not test_title:
            print("make_scorm_package: a test is NAME=TITLE, not %r" % pair, file=sys.stderr)
            return 2
        tests.append((name, test_title))
    temporary = out + ".part"
    with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED) as package:
        entry = zipfile.ZipInfo("imsmanifest.xml", FIXED_TIME)
        entry.compress_type = zipfile.ZIP_DEFLATED
        package.writestr(entry, manifest(program, title, files, tests).encode("utf-8"))
        for name in files:
            with open(os.path.join(web_dir, name), "rb") as f:
                entry = zipfile.ZipInfo(name, FIXED_TIME)
                entry.compress_type = zipfile.ZIP_DEFLATED
                entry.external_attr = 0o644 << 16
                package.writestr(entry, f.read())
    os.replace(temporary, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
