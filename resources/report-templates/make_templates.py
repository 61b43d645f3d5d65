#!/usr/bin/env python3
"""Writes the two report templates as unpacked package sources beside this
script: zh/ (Report-Test.dotx) and en/ (Report-Test_en.dotx), each with a
list of its parts (zh.parts, en.parts), and the pictures both share in
pictures/. The build packs the parts in the listed order; nothing here runs
at build time.

    python3 resources/report-templates/make_templates.py

The output depends on nothing but this script and the pictures it draws, so
running it again gives the same files. What the report steps address is
fixed: the bookmarks, the twenty top-level tables in their order, the chart as
the second inline shape and the section table at "tbDefectDetail". Wording,
layout and styles are ours.
"""
import math
import os
import shutil
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "widgets"))
from make_pictures import Canvas, box, circle, ring, segment  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

NS_W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
NS_R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
NS_WP = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
NS_A = "http://schemas.openxmlformats.org/drawingml/2006/main"
NS_PIC = "http://schemas.openxmlformats.org/drawingml/2006/picture"
NS_C = "http://schemas.openxmlformats.org/drawingml/2006/chart"
NS_PKG_REL = "http://schemas.openxmlformats.org/package/2006/relationships"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
XML_HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'

FONT = "Microsoft YaHei"
EMU_PER_PIXEL = 9525

# Page geometry in twips: A4, portrait and landscape.
A4_SHORT, A4_LONG = 11906, 16838
MARGIN = 1021
BODY_WIDTH = A4_SHORT - 2 * MARGIN
WIDE_WIDTH = A4_LONG - 2 * MARGIN
# The section tables hold two 265 x 187 pt photos side by side: their
# section has narrow margins and their cells narrow padding.
DETAIL_MARGIN = 510
DETAIL_WIDTH = A4_SHORT - 2 * DETAIL_MARGIN

LANGUAGES = {"zh": 0, "en": 1}


def t(zh, en):
    return (zh, en)


# --- pictures ---------------------------------------------------------------

INK = (45, 55, 70, 255)
BLUE = (30, 110, 200, 255)
PIPE = (150, 160, 175, 255)
WATER = (120, 175, 230, 255)
GRADE_COLOURS = [(70, 170, 90, 255), (240, 200, 50, 255), (240, 140, 40, 255), (210, 50, 50, 255)]


def draw_logo(canvas):
    # A pipe mouth with the crawler's camera looking out of it.
    canvas.fill(circle(48, 48, 44), BLUE)
    canvas.fill(circle(48, 48, 34), (255, 255, 255, 255))
    canvas.fill(box(22, 56, 74, 70, 4), INK)
    canvas.fill(circle(48, 46, 12), INK)
    canvas.fill(circle(48, 46, 6), WATER)


def draw_clock(canvas):
    # The pipe seen along its axis; marks at the twelve clock positions.
    cx, cy, r = 90, 90, 70
    canvas.fill(ring(cx, cy, r, 10), PIPE)
    for hour in range(12):
        angle = math.radians(90 - hour * 30)
        inner = r - 14 if hour % 3 == 0 else r - 9
        canvas.fill(segment(cx + inner * math.cos(angle), cy - inner * math.sin(angle),
                            cx + (r + 4) * math.cos(angle), cy - (r + 4) * math.sin(angle),
                            4 if hour % 3 == 0 else 2), INK)
    canvas.fill(segment(cx, cy, cx, cy - 40, 4), BLUE)
    canvas.fill(segment(cx, cy, cx + 30, cy, 4), BLUE)
    canvas.fill(circle(cx, cy, 5), INK)


def draw_direction(canvas):
    # Two wells joined by a pipe; the arrow is the direction of inspection.
    canvas.fill(box(10, 20, 50, 110, 3), PIPE)
    canvas.fill(box(230, 20, 270, 110, 3), PIPE)
    canvas.fill(box(50, 80, 230, 104), (200, 205, 215, 255))
    canvas.fill(box(50, 94, 230, 104), WATER)
    canvas.fill(segment(70, 60, 200, 60, 5), BLUE)
    canvas.fill(segment(200, 60, 186, 50, 5), BLUE)
    canvas.fill(segment(200, 60, 186, 70, 5), BLUE)


def draw_grades(canvas):
    for i, colour in enumerate(GRADE_COLOURS):
        canvas.fill(box(8 + i * 68, 8, 68 + i * 68, 40, 4), colour)
        for bar in range(i + 1):
            canvas.fill(box(16 + i * 68 + bar * 10, 48, 22 + i * 68 + bar * 10, 72), INK)


PICTURES = [
    ("logo.png", 96, 96, draw_logo),
    ("clock.png", 180, 180, draw_clock),
    ("direction.png", 280, 130, draw_direction),
    ("grades.png", 284, 80, draw_grades),
]


def draw_pictures(folder):
    os.makedirs(folder, exist_ok=True)
    for name, width, height, draw in PICTURES:
        canvas = Canvas(width, height)
        draw(canvas)
        canvas.save(os.path.join(folder, name))


# --- WordprocessingML -------------------------------------------------------

def run(text, bold=False, size=None, underline=False):
    props = ""
    if bold:
        props += "<w:b/><w:bCs/>"
    if size:
        props += '<w:sz w:val="%d"/><w:szCs w:val="%d"/>' % (size, size)
    if underline:
        props += '<w:u w:val="single"/>'
    props = "<w:rPr>%s</w:rPr>" % props if props else ""
    return '<w:r>%s<w:t xml:space="preserve">%s</w:t></w:r>' % (props, escape(text))


def paragraph(content="", style=None, align=None, extra_props="", page_break_before=False):
    props = ""
    if style:
        props += '<w:pStyle w:val="%s"/>' % style
    if page_break_before:
        props += "<w:pageBreakBefore/>"
    if align:
        props += '<w:jc w:val="%s"/>' % align
    props += extra_props
    props = "<w:pPr>%s</w:pPr>" % props if props else ""
    return "<w:p>%s%s</w:p>" % (props, content)


class Bookmarks:
    def __init__(self):
        self.next_id = 0

    def around(self, name, content):
        self.next_id += 1
        return ('<w:bookmarkStart w:id="%d" w:name="%s"/>%s<w:bookmarkEnd w:id="%d"/>'
                % (self.next_id, name, content, self.next_id))

    def start(self, name):
        self.next_id += 1
        return '<w:bookmarkStart w:id="%d" w:name="%s"/>' % (self.next_id, name), self.next_id

    @staticmethod
    def end(mark_id):
        return '<w:bookmarkEnd w:id="%d"/>' % mark_id


class Cell:
    def __init__(self, text="", span=1, vmerge=None, bold=False, shade=None, align="center",
                 hide_top=False, hide_bottom=False):
        self.text, self.span, self.vmerge = text, span, vmerge
        self.bold, self.shade, self.align = bold, shade, align
        self.hide_top, self.hide_bottom = hide_top, hide_bottom


HEAD_SHADE = "DCE6F1"
LABEL_SHADE = "F2F2F2"


def head(text, span=1, vmerge=None):
    return Cell(text, span, vmerge, bold=True, shade=HEAD_SHADE)


def label(text, span=1, **kwargs):
    return Cell(text, span, bold=True, shade=LABEL_SHADE, **kwargs)


def table(widths, rows, font_size=18, header_rows=0, cell_margin=None, row_heights=None):
    """widths: grid columns in twips; rows: lists of Cell or str."""
    margins = ""
    if cell_margin is not None:
        margins = ('<w:tblCellMar><w:left w:w="%d" w:type="dxa"/><w:right w:w="%d" w:type="dxa"/>'
                   '</w:tblCellMar>' % (cell_margin, cell_margin))
    xml = ['<w:tbl><w:tblPr><w:tblStyle w:val="ReportTable"/><w:tblW w:w="%d" w:type="dxa"/>'
           '<w:jc w:val="center"/><w:tblLayout w:type="fixed"/>%s<w:tblLook w:val="0000"/></w:tblPr>'
           % (sum(widths), margins)]
    xml.append("<w:tblGrid>%s</w:tblGrid>" % "".join('<w:gridCol w:w="%d"/>' % w for w in widths))
    for index, cells in enumerate(rows):
        row_props = ""
        if index < header_rows:
            row_props += "<w:tblHeader/>"
        if row_heights and row_heights.get(index + 1):
            row_props += '<w:trHeight w:val="%d" w:hRule="atLeast"/>' % row_heights[index + 1]
        xml.append("<w:tr>%s" % ("<w:trPr>%s</w:trPr>" % row_props if row_props else ""))
        column = 0
        for cell in cells:
            if isinstance(cell, str):
                cell = Cell(cell)
            width = sum(widths[column:column + cell.span])
            column += cell.span
            props = '<w:tcW w:w="%d" w:type="dxa"/>' % width
            if cell.span > 1:
                props += '<w:gridSpan w:val="%d"/>' % cell.span
            if cell.vmerge == "restart":
                props += '<w:vMerge w:val="restart"/>'
            elif cell.vmerge == "continue":
                props += "<w:vMerge/>"
            if cell.hide_top or cell.hide_bottom:
                props += "<w:tcBorders>%s%s</w:tcBorders>" % (
                    '<w:top w:val="nil"/>' if cell.hide_top else "",
                    '<w:bottom w:val="nil"/>' if cell.hide_bottom else "")
            if cell.shade:
                props += '<w:shd w:val="clear" w:color="auto" w:fill="%s"/>' % cell.shade
            props += '<w:vAlign w:val="center"/>'
            lines = cell.text.split("\n") if cell.text else [""]
            body = "".join(paragraph(run(line, bold=cell.bold, size=font_size) if line else "", "TableText",
                                     cell.align, '<w:rPr><w:sz w:val="%d"/><w:szCs w:val="%d"/></w:rPr>'
                                     % (font_size, font_size)) for line in lines)
            xml.append("<w:tc><w:tcPr>%s</w:tcPr>%s</w:tc>" % (props, body))
        assert column == len(widths), "row %d of a table covers %d of %d columns" % (index + 1, column, len(widths))
        xml.append("</w:tr>")
    xml.append("</w:tbl>")
    return "".join(xml)


def scaled(parts, total):
    widths = [total * p // sum(parts) for p in parts]
    widths[-1] += total - sum(widths)
    return widths


def aligned(rows, total):
    """Rows of (cell, percent of the width): one grid for all of them, each
    cell spanning the grid columns between its edges."""
    edges = {0, 100}
    for row in rows:
        edge = 0
        for _, percent in row:
            edge += percent
            edges.add(edge)
    edges = sorted(edges)
    widths = [total * (b - a) // 100 for a, b in zip(edges, edges[1:])]
    widths[-1] += total - sum(widths)
    result = []
    for row in rows:
        cells, edge = [], 0
        for cell, percent in row:
            cell = Cell(cell) if isinstance(cell, str) else cell
            cell.span = edges.index(edge + percent) - edges.index(edge)
            edge += percent
            cells.append(cell)
        result.append(cells)
    return widths, result


def inline_picture(rel_id, drawing_id, name, width_px, height_px):
    cx, cy = width_px * EMU_PER_PIXEL, height_px * EMU_PER_PIXEL
    return ('<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0">'
            '<wp:extent cx="%d" cy="%d"/><wp:docPr id="%d" name="%s"/>'
            '<wp:cNvGraphicFramePr><a:graphicFrameLocks xmlns:a="%s" noChangeAspect="1"/></wp:cNvGraphicFramePr>'
            '<a:graphic xmlns:a="%s"><a:graphicData uri="%s"><pic:pic xmlns:pic="%s">'
            '<pic:nvPicPr><pic:cNvPr id="0" name="%s"/><pic:cNvPicPr/></pic:nvPicPr>'
            '<pic:blipFill><a:blip r:embed="%s"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>'
            '<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>'
            '</wp:inline></w:drawing></w:r>'
            % (cx, cy, drawing_id, name, NS_A, NS_A, NS_PIC, NS_PIC, name, rel_id, cx, cy))


def inline_chart(rel_id, drawing_id, width_emu, height_emu):
    return ('<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0">'
            '<wp:extent cx="%d" cy="%d"/><wp:docPr id="%d" name="Defect chart"/><wp:cNvGraphicFramePr/>'
            '<a:graphic xmlns:a="%s"><a:graphicData uri="%s"><c:chart xmlns:c="%s" r:id="%s"/>'
            '</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>'
            % (width_emu, height_emu, drawing_id, NS_A, NS_C, NS_C, rel_id))


def field(instruction, placeholder):
    return ('<w:r><w:fldChar w:fldCharType="begin" w:dirty="true"/></w:r>'
            '<w:r><w:instrText xml:space="preserve"> %s </w:instrText></w:r>'
            '<w:r><w:fldChar w:fldCharType="separate"/></w:r>%s'
            '<w:r><w:fldChar w:fldCharType="end"/></w:r>' % (instruction, run(placeholder)))


def section_properties(landscape=False, margin=MARGIN, with_header=True):
    width, height = (A4_LONG, A4_SHORT) if landscape else (A4_SHORT, A4_LONG)
    refs = ('<w:headerReference w:type="default" r:id="rIdHeader"/>'
            '<w:footerReference w:type="default" r:id="rIdFooter"/>') if with_header else ""
    orient = ' w:orient="landscape"' if landscape else ""
    return ('<w:sectPr>%s<w:pgSz w:w="%d" w:h="%d"%s/><w:pgMar w:top="1134" w:right="%d" w:bottom="1134" '
            'w:left="%d" w:header="567" w:footer="567" w:gutter="0"/><w:cols w:space="425"/>'
            '<w:docGrid w:linePitch="312"/></w:sectPr>' % (refs, width, height, orient, margin, margin))


def section_break(**kwargs):
    """A paragraph that ends the current section with these properties."""
    return "<w:p><w:pPr>%s</w:pPr></w:p>" % section_properties(**kwargs)


# --- the report's content ---------------------------------------------------

# Code, Chinese name and the English name exactly as the report program
# writes it in its cells and chart (the blanks after "(TJ)" included), so
# that a kind reads the same in the fixed tables as in the filled ones.
DEFECT_KINDS = [
    ("PL", "破裂", "(PL) Rupture"), ("BX", "变形", "(BX) Deformation"), ("FS", "腐蚀", "(FS) Corrosion"),
    ("CK", "错口", "(CK) Misplaced"), ("QF", "起伏", "(QF) Undulation"), ("TJ", "脱节", "(TJ)  Disjointed"),
    ("TL", "接口材料脱落", "(TL) Interface material shedding"),
    ("AJ", "支管暗接", "(AJ) Secret connection of branch pipe"),
    ("CR", "异物穿入", "(CR) Foreign matter penetration"), ("SL", "渗漏", "(SL) Leakage"),
    ("CJ", "沉积", "(CJ) Deposition"), ("JG", "结垢", "(JG) Scaling"), ("ZW", "障碍物", "(ZW) Obstacle"),
    ("CQ", "残墙、坝根", "(CQ) Residual wall, dam root"), ("SG", "树根", "(SG) Root"), ("FZ", "浮渣", "(FZ) Scum"),
]
STRUCTURAL_KINDS = 10
# Scores of grades 1 to 4 by kind, as the assessment uses them; None where a
# kind has no such grade.
DEFECT_SCORES = [
    (0.5, 2, 5, 10), (1, 2, 5, 10), (0.5, 2, 5, None), (0.5, 2, 5, 10), (0.5, 2, 5, 10), (1, 3, 5, 10),
    (1, 3, None, None), (0.5, 2, 5, None), (0.5, 2, 5, None), (0.5, 2, 5, 10),
    (0.5, 2, 5, 10), (0.5, 2, 5, 10), (0.1, 2, 5, 10), (1, 3, 5, 10), (0.5, 2, 5, 10), (0, 0, 0, None),
]
WELL_TYPES = [
    t("雨水口", "Storm water inlet"), t("检查井", "Inspection well"), t("暗井", "Continuous concealed well"),
    t("溢流井", "Overflow well"), t("跌水井", "Drop well"), t("水封井", "Trapped well"),
    t("冲洗井", "Flushing well"), t("沉泥井", "Silt well"), t("闸门井", "Gate well"),
    t("潮门井", "Tide gate well"), t("倒虹管", "Inverted siphon"), t("其他", "Others"),
]
ROMAN = ["I", "II", "III", "IV"]
REPORT_TITLE = t("排水管道CCTV检测与评估报告", "Drain Pipe CCTV Inspection and Assessment Report")


def kind_name(index, lang):
    code, zh, en = DEFECT_KINDS[index]
    return "（%s）%s" % (code, zh) if lang == 0 else en


def number(value):
    return "—" if value is None else ("%g" % value)


class Report:
    def __init__(self, lang):
        self.lang = lang
        self.marks = Bookmarks()
        self.drawing_id = 0
        self.tables = 0
        self.body = []

    def tr(self, text):
        return text[self.lang] if isinstance(text, tuple) else text

    def add(self, xml):
        self.body.append(xml)

    def heading(self, level, text):
        self.add(paragraph(run(self.tr(text)), "Heading%d" % level))

    def text(self, text, **kwargs):
        self.add(paragraph(run(self.tr(text)), "BodyText", **kwargs))

    def caption(self, text):
        self.add(paragraph(run(self.tr(text)), "Caption", "center"))

    def table(self, caption, *args, **kwargs):
        self.tables += 1
        if caption:
            self.caption(t("表%d  " % self.tables, "Table %d  " % self.tables)[self.lang] + self.tr(caption))
        self.add(table(*args, **kwargs))

    def bookmarked_sentence(self, name, placeholder):
        self.add(paragraph(self.marks.around(name, run(self.tr(placeholder))), "BodyText"))

    def picture(self, rel_id, name, width, height):
        self.drawing_id += 1
        self.add(paragraph(inline_picture(rel_id, self.drawing_id, name, width, height), "Figure", "center"))

    def chart(self, rel_id):
        self.drawing_id += 1
        self.add(paragraph(inline_chart(rel_id, self.drawing_id, 5400000, 3240000), "Figure", "center"))

    # Title page and contents.
    def title_page(self):
        self.picture("rIdLogo", "Logo", 96, 96)
        self.add(paragraph(run(self.tr(REPORT_TITLE)), "Title"))
        fields = [
            (t("工程名称", "Project name"), "lbProjectName"), (t("工程编号", "Project number"), "lbProjectSN"),
            (t("工程地点", "Project site"), "lbProjectAddress"), (t("委托单位", "Client"), "lbEntrustUnit"),
            (t("检测单位", "Inspection unit"), "lbDetectUnit"), (t("检测日期", "Inspection date"), "lbProjectDate"),
            (t("报告编号", "Report number"), "lbReportSN"), (t("检测人员", "Inspectors"), "lbOperators"),
            (t("报告编写", "Report written by"), "lbReportWriter"),
        ]
        self.title_lines(fields)
        self.add(paragraph(style="TitleLine"))
        self.title_lines([
            (t("单位地址", "Address"), "lbOrgAddress"), (t("邮政编码", "Post code"), "lbOrgZipCode"),
            (t("联系电话", "Telephone"), "lbOrgTelephone"), (t("联系人", "Contact"), "lbOrgContacter"),
        ])
        self.add(paragraph(run(self.tr(t("本报告共 ", "This report has "))) +
                           self.marks.around("lbReportPageCount", run("0")) +
                           run(self.tr(t(" 页", " pages"))), "TitleLine"))

    def title_lines(self, fields):
        for caption, mark in fields:
            self.add(paragraph(run(self.tr(caption) + self.tr(t("：", ": ")), bold=True) + "<w:r><w:tab/></w:r>" +
                               self.marks.around(mark, run("", underline=True)), "TitleLine"))

    def contents(self):
        self.add(paragraph(run(self.tr(t("目  录", "Contents"))), "ContentsTitle", page_break_before=True))
        start, mark_id = self.marks.start("contents")
        self.add(paragraph(start + ('<w:r><w:fldChar w:fldCharType="begin" w:dirty="true"/></w:r>'
                                    '<w:r><w:instrText xml:space="preserve"> TOC \\o "1-3" \\h \\z \\u </w:instrText>'
                                    '</w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r>') +
                           run(self.tr(t("（目录在打开文档时更新）", "(The contents are updated when the document opens)"))),
                           "TOC1"))
        self.add(paragraph('<w:r><w:fldChar w:fldCharType="end"/></w:r>' + Bookmarks.end(mark_id), "TOC1"))

    # Tables 1 and 2.
    def project(self):
        self.add(paragraph(run(self.tr(t("1 工程概况", "1 Project overview"))), "Heading1", page_break_before=True))
        self.heading(2, t("1.1 工程信息", "1.1 Project information"))
        widths = scaled([10, 16, 10, 16], BODY_WIDTH)
        units = [t("工程名称", "Project name"), t("工程地点", "Project site"), t("建设单位", "Owner"),
                 t("设计单位", "Designer"), t("施工单位", "Contractor"), t("监理单位", "Supervisor"),
                 t("委托单位", "Client")]
        rows = [[label(self.tr(u)), Cell("", 3)] for u in units]
        rows.append([head(self.tr(t("检测情况", "Inspection")), 4)])
        rows.append([label(self.tr(t("检测管段/长度", "Sections / length"))), "",
                     label(self.tr(t("检测管段/检测长度", "Sections / inspected length"))), ""])
        rows.append([label(self.tr(t("检测类型", "Inspection type"))), "",
                     label(self.tr(t("检测日期", "Inspection dates"))), ""])
        methods = [t("检测设备", "Equipment"), t("移动方式", "Travel"), t("封堵方式", "Plugging"),
                   t("排水方式", "Drainage"), t("清疏方式", "Dredging")]
        # The method rows are written, so their first column stays separate
        # cells; hidden inner borders make it look like one.
        for i, method in enumerate(methods):
            first = label(self.tr(t("检测方法", "Methods")) if i == 2 else "", hide_top=i > 0, hide_bottom=i < 4)
            rows.append([first, label(self.tr(method)), Cell("", 2)])
        self.table(t("工程信息", "Project information"), widths, rows, row_heights={r: 420 for r in range(1, 16)})

        self.heading(2, t("1.2 检测工作量", "1.2 Work amount"))
        self.bookmarked_sentence("lbDefectCount2", t("本次共检测0段管道。", "Totally 0 sections of pipelines are tested."))
        self.table(t("检测工作量", "Work amount"), scaled([6, 24, 10, 12, 12, 10], BODY_WIDTH), [
            [head(self.tr(x)) for x in (t("序号", "No."), t("管道类型（材质）", "Pipe type (material)"),
                                        t("管径(mm)", "Diameter (mm)"), t("管段长度(m)", "Length (m)"),
                                        t("检测长度(m)", "Inspected (m)"), t("管段数", "Sections"))],
            [""] * 6], header_rows=1)

    # Tables 3 and 4.
    def wells(self):
        self.heading(1, t("2 检查井", "2 Inspection wells"))
        self.heading(2, t("2.1 检查井情况", "2.1 Well information"))
        names = [t("序号", "No."), t("类型", "Type"), t("单位", "Unit"), t("检查内容", "Checked"),
                 t("数量", "Count"), t("缺陷项", "Defect items"), t("无缺陷", "No defect"),
                 t("井盖丢失", "Cover lost"), t("淤积", "Silt"), t("井壁损坏", "Wall damage"),
                 t("井框", "Frame"), t("周边", "Surround-ings"), t("其他缺陷", "Other defects")]
        rows = [[head(self.tr(n)) for n in names]]
        for i, well in enumerate(WELL_TYPES):
            checked = t("井盖、井框、周边", "cover, frame, surroundings") if i == 0 else \
                t("井盖、井框、井壁、井底", "cover, frame, wall, bottom")
            rows.append([str(i + 1), Cell(self.tr(well), align="left"), self.tr(t("座", "pcs")), self.tr(checked)] +
                        [""] * 8 + ["/"])
        self.table(t("检查井情况", "Well information"), scaled([5, 14, 5, 16, 6, 7, 7, 7, 6, 7, 6, 7, 10], BODY_WIDTH),
                   rows, font_size=15, header_rows=1)

        self.heading(2, t("2.2 检查井缺陷", "2.2 Well defects"))
        self.table(t("检查井缺陷", "Well defects"), scaled([6, 12, 12, 12, 12, 23, 23], BODY_WIDTH), [
            [head(self.tr(n)) for n in (t("序号", "No."), t("井号", "Well"), t("类型", "Type"),
                                        t("井体材质", "Well material"), t("井盖材质", "Cover material"),
                                        t("外部缺陷", "Outer defects"), t("内部缺陷", "Inner defects"))],
            [""] * 7], header_rows=1)

    # Tables 5 and 6, and the chart.
    def defects(self):
        self.heading(1, t("3 管道缺陷", "3 Pipe defects"))
        self.heading(2, t("3.1 管道缺陷一览", "3.1 Pipe defect list"))
        self.bookmarked_sentence("lbDefectCount1", t("本次共评估0段管道。", "Totally 0 sections of pipelines are evaluated."))
        self.table(t("管道缺陷", "Pipe defects"), scaled([5, 12, 7, 11, 8, 8, 25, 24], BODY_WIDTH), [
            [head(self.tr(n)) for n in (t("序号", "No."), t("管段", "Section"), t("管径(mm)", "Diameter (mm)"),
                                        t("材质", "Material"), t("长度(m)", "Length (m)"),
                                        t("检测长度(m)", "Inspected (m)"), t("结构性缺陷", "Structural defects"),
                                        t("功能性缺陷", "Functional defects"))],
            [""] * 6 + [Cell("", align="left"), Cell("", align="left")]], header_rows=1)

        self.heading(2, t("3.2 缺陷统计", "3.2 Defect statistics"))
        self.bookmarked_sentence("lbDefectCount", t("本次共评估0段管道。", "Totally 0 sections of pipelines are evaluated."))
        rows = [[head(self.tr(t("缺陷性质", "Property")), vmerge="restart"),
                 head(self.tr(t("缺陷名称", "Defect")), vmerge="restart"),
                 head(self.tr(t("缺陷等级", "Grade")), 4), head(self.tr(t("合计", "Total")), vmerge="restart")],
                [head("", vmerge="continue"), head("", vmerge="continue")] + [head(str(g)) for g in range(1, 5)] +
                [head("", vmerge="continue")]]
        for kind in range(len(DEFECT_KINDS)):
            structural = kind < STRUCTURAL_KINDS
            first_of_group = kind in (0, STRUCTURAL_KINDS)
            last_of_group = kind in (STRUCTURAL_KINDS - 1, len(DEFECT_KINDS) - 1)
            group = t("结构性", "Structural") if structural else t("功能性", "Functional")
            middle = kind in (4, 12)
            rows.append([label(self.tr(group) if middle else "", hide_top=not first_of_group,
                               hide_bottom=not last_of_group),
                         Cell(kind_name(kind, self.lang), align="left")] + ["0"] * 5)
        rows.append([label(self.tr(t("合计", "Total")), 2)] + ["0"] * 5)
        self.table(t("缺陷数量统计", "Defects by kind and grade"), scaled([10, 30, 10, 10, 10, 10, 12], BODY_WIDTH),
                   rows, header_rows=2)
        self.chart("rIdChart")
        self.caption(t("图  缺陷类型分布", "Figure  Defects by kind"))

    # Tables 7 to 18: the criteria the assessment follows.
    def criteria(self):
        self.heading(1, t("4 检测与评估依据", "4 Inspection and assessment criteria"))
        self.text(t("检测与评估依据《城镇排水管道检测与评估技术规程》CJJ 181-2012。",
                    "Inspection and assessment follow the technical specification CJJ 181-2012."))
        self.heading(2, t("4.1 缺陷位置与检测方向", "4.1 Defect position and direction"))
        self.text(t("缺陷的环向位置以时钟表示法记录，从管道上游向下游看。",
                    "The circumferential position of a defect is given as a clock position, looking downstream."))
        self.picture("rIdClock", "Clock positions", 180, 180)
        self.caption(t("图  时钟表示法", "Figure  Clock positions"))
        self.picture("rIdDirection", "Direction", 280, 130)
        self.caption(t("图  检测方向", "Figure  Direction of inspection"))

        self.heading(2, t("4.2 缺陷等级", "4.2 Defect grades"))
        self.picture("rIdGrades", "Grades", 284, 80)
        grade_names = [t("轻微缺陷", "Slight"), t("中等缺陷", "Moderate"), t("严重缺陷", "Serious"),
                       t("重大缺陷", "Major")]
        self.table(t("缺陷等级分类", "Defect grades"), scaled([20, 20, 20, 20, 20], BODY_WIDTH), [
            [head(self.tr(t("等级", "Grade")))] + [head(str(g)) for g in range(1, 5)],
            [label(self.tr(t("缺陷程度", "Extent")))] + [self.tr(n) for n in grade_names]])

        for caption, kinds in ((t("结构性缺陷分值", "Scores of structural defects"), range(STRUCTURAL_KINDS)),
                               (t("功能性缺陷分值", "Scores of functional defects"),
                                range(STRUCTURAL_KINDS, len(DEFECT_KINDS)))):
            rows = [[head(self.tr(t("缺陷名称", "Defect")))] + [head(self.tr(t("%d级", "Grade %d")) % g)
                                                               for g in range(1, 5)]]
            for kind in kinds:
                rows.append([Cell(kind_name(kind, self.lang), align="left")] +
                            [number(s) for s in DEFECT_SCORES[kind]])
            self.table(caption, scaled([36, 16, 16, 16, 16], BODY_WIDTH), rows, header_rows=1)

        self.heading(2, t("4.3 管段评估", "4.3 Section assessment"))
        self.table(t("管段结构性缺陷参数", "Structural defect parameter of a section"), scaled([30, 70], BODY_WIDTH), [
            [head(self.tr(t("条件", "Condition"))), head(self.tr(t("缺陷参数F", "Defect parameter F")))],
            ["Smax ≥ S", "F = Smax"], ["Smax < S", "F = S"]])
        self.table(t("缺陷密度", "Defect density"), scaled([40, 60], BODY_WIDTH), [
            [head(self.tr(t("缺陷密度", "Density"))), head(self.tr(t("缺陷分布", "Distribution")))],
            ["< 0.1", self.tr(t("局部缺陷", "Local defect"))],
            ["0.1 ~ 0.5", self.tr(t("部分或整体缺陷", "Partial or whole defect"))],
            ["> 0.5", self.tr(t("整体缺陷", "Whole defect"))]])
        self.grade_table(t("管段结构性缺陷等级", "Structural grade of a section"), "F", (1, 3, 6), [
            t("无或有轻微缺陷，结构状况基本不受影响", "No or slight defects, structure basically unaffected"),
            t("管段缺陷明显超过一级，具有变坏的趋势", "Defects clearly beyond grade I, tending to worsen"),
            t("管段缺陷严重，结构状况受到影响", "Serious defects, structure affected"),
            t("管段存在重大缺陷，损坏严重或即将导致破坏", "Major defects, damaged or about to fail")])
        self.grade_table(t("修复指数等级", "Repair index grades"), "RI", (1, 4, 7), [
            t("结构条件基本完好，不修复", "Basically intact, no repair"),
            t("短期内不会破坏，应做修复计划", "No failure soon; plan a repair"),
            t("短期内可能破坏，应尽快修复", "May fail soon; repair as soon as possible"),
            t("已经或即将破坏，应立即修复", "Failed or about to fail; repair at once")])
        self.grade_table(t("管段功能性缺陷等级", "Functional grade of a section"), "G", (1, 3, 6), [
            t("无或有轻微影响，管道运行基本不受影响", "No or slight impact on operation"),
            t("管道过流有一定的受阻，运行受影响不大", "Flow somewhat blocked, operation little affected"),
            t("管道过流受阻比较严重，运行受到明显影响", "Flow seriously blocked, operation affected"),
            t("管道过流受阻很严重，即将或已经导致运行瘫痪", "Flow very seriously blocked, operation failing")])
        self.grade_table(t("养护指数等级", "Maintenance index grades"), "MI", (1, 4, 7), [
            t("没有明显需要处理的缺陷", "No defect needs treatment"),
            t("没有立即处理的必要，但宜安排处理计划", "No urgent need; plan a treatment"),
            t("应尽快处理", "Treat as soon as possible"),
            t("输水功能受到严重影响，应立即处理", "Flow seriously affected; treat at once")])
        self.factor_table(t("地区重要性参数K", "Area importance K"), [
            (t("中心商业、附近具有甲类民用建筑工程的区域", "Business centre, major public buildings nearby"), "10"),
            (t("交通干道、附近具有乙类民用建筑工程的区域", "Main roads, public buildings nearby"), "6"),
            (t("其他行车道路、附近具有丙类民用建筑工程的区域", "Other roads, ordinary buildings nearby"), "3"),
            (t("所有其他区域", "All other areas"), "0")])
        self.factor_table(t("管道重要性参数E", "Pipe importance E"), [
            (t("主干管；直径D > 1500mm", "Trunk main; D > 1500 mm"), "10"),
            (t("主干管；1000mm < D ≤ 1500mm", "Main; 1000 mm < D ≤ 1500 mm"), "6"),
            (t("600mm ≤ D ≤ 1000mm", "600 mm ≤ D ≤ 1000 mm"), "3"),
            (t("D < 600mm 或支管", "D < 600 mm or branch"), "0")])
        self.factor_table(t("土质影响参数T", "Soil factor T"), [
            (t("一般土层或 F = 0", "Ordinary soil, or F = 0"), "0"),
            (t("粉砂层", "Silty sand"), "10"),
            (t("湿陷性黄土", "Collapsible loess"), "6 ~ 10"),
            (t("膨胀土、淤泥类土、红黏土", "Expansive soil, silt, red clay"), "6 ~ 10")])

    def grade_table(self, caption, symbol, limits, texts):
        ranges = ["%s ≤ %g" % (symbol, limits[0]), "%g < %s ≤ %g" % (limits[0], symbol, limits[1]),
                  "%g < %s ≤ %g" % (limits[1], symbol, limits[2]), "%s > %g" % (symbol, limits[2])]
        rows = [[head(self.tr(t("等级", "Grade"))), head(self.tr(t("范围", "Range"))),
                 head(self.tr(t("说明", "Meaning")))]]
        for grade in range(4):
            rows.append([ROMAN[grade], ranges[grade], Cell(self.tr(texts[grade]), align="left")])
        self.table(caption, scaled([12, 22, 66], BODY_WIDTH), rows, header_rows=1)

    def factor_table(self, caption, rows):
        self.table(caption, scaled([75, 25], BODY_WIDTH),
                   [[head(self.tr(t("条件", "Condition"))), head(self.tr(t("取值", "Value")))]] +
                   [[Cell(self.tr(text), align="left"), value] for text, value in rows], header_rows=1)

    # Table 19, on landscape pages.
    def assessment(self):
        self.add(section_break())
        self.heading(1, t("5 管段状况评估", "5 Section assessment"))
        s, f = self.tr(t("结构性缺陷", "Structural defects")), self.tr(t("功能性缺陷", "Functional defects"))
        first = [head(self.tr(n), vmerge="restart") for n in (
            t("管段", "Section"), t("管径(mm)", "Diameter (mm)"), t("长度(m)", "Length (m)"), t("材质", "Material"),
            t("起点埋深(m)", "Start depth (m)"), t("终点埋深(m)", "End depth (m)"))]
        first += [head(s, 6), head(f, 6)]
        second = [head("", vmerge="continue") for _ in range(6)]
        for symbols in (("S", "Smax"), ("Y", "Ymax")):
            second += [head(symbols[0]), head(symbols[1]), head(self.tr(t("等级", "Grade"))),
                       head(self.tr(t("密度", "Density"))),
                       head("RI" if symbols[0] == "S" else "MI"),
                       head(self.tr(t("评价及建议", "Assessment and advice")))]
        data = [""] * 11 + [Cell("", align="left")] + [""] * 5 + [Cell("", align="left")]
        self.table(t("管段状况评估", "Section assessment"),
                   scaled([12, 6, 6, 8, 6, 6, 5, 5, 5, 5, 5, 16, 5, 5, 5, 5, 5, 16], WIDE_WIDTH),
                   [first, second, data], font_size=15, header_rows=2)
        self.add(section_break(landscape=True))

    # Table 20 at "tbDefectDetail": one copy per section.
    def details(self):
        self.heading(1, t("6 管段检测成果", "6 Section results"))
        start, mark_id = self.marks.start("tbDefectDetail")
        self.add(paragraph(start))
        facts = [
            (t("视频文件", "Video"), t("起始井号", "Start well"), t("终止井号", "End well")),
            (t("敷设年代", "Built"), t("起点埋深", "Start depth"), t("终点埋深", "End depth")),
            (t("管道类型", "Pipe type"), t("管段材质", "Material"), t("管段直径", "Diameter")),
            (t("检测方向", "Direction"), t("管段长度", "Length"), t("检测长度", "Inspected")),
            (t("修复指数", "Repair index"), t("养护指数", "Maintenance index"), t("检测人员", "Inspector")),
            (t("检测地点", "Site"), t("检测日期", "Date"), t("备注", "Remarks")),
        ]
        label_value = [12, 21, 12, 21, 12, 22]
        rows = [list(zip([c for name in row for c in (label(self.tr(name)), Cell(""))], label_value))
                for row in facts]
        defect_widths = [10, 20, 8, 7, 45, 10]
        rows.append(list(zip([head(self.tr(n)) for n in (
            t("距离", "Distance"), t("缺陷名称", "Defect"), t("分值", "Score"), t("等级", "Grade"),
            t("缺陷描述", "Description"), t("照片", "Photo"))], defect_widths)))
        defect_row = list(zip(["", Cell("", align="left"), "", "", Cell("", align="left"), ""], defect_widths))
        rows += [defect_row, defect_row]
        rows.append([(Cell(""), 100)])
        # The photo and caption rows: two halves.
        rows.append([(Cell(""), 50), (Cell(""), 50)])
        rows.append([(Cell(""), 50), (Cell(""), 50)])
        widths, rows = aligned(rows, DETAIL_WIDTH)
        self.add(table(widths, rows, cell_margin=28, row_heights={10: 120}))
        self.tables += 1
        self.add(paragraph(Bookmarks.end(mark_id)))

    def document(self):
        self.title_page()
        self.contents()
        self.project()
        self.wells()
        self.defects()
        self.criteria()
        self.assessment()
        self.details()
        assert self.tables == 20, self.tables
        assert self.drawing_id == 5, self.drawing_id
        return (XML_HEAD + '<w:document xmlns:w="%s" xmlns:r="%s" xmlns:wp="%s"><w:body>%s%s</w:body></w:document>'
                % (NS_W, NS_R, NS_WP, "\n".join(self.body),
                   section_properties(margin=DETAIL_MARGIN)))


# --- the other parts --------------------------------------------------------

def style(kind, style_id, name, body="", based_on="Normal", default=False, extra=""):
    return ('<w:style w:type="%s" w:styleId="%s"%s><w:name w:val="%s"/>%s%s%s</w:style>'
            % (kind, style_id, ' w:default="1"' if default else "", name,
               '<w:basedOn w:val="%s"/>' % based_on if based_on else "", extra, body))


def paragraph_style(style_id, name, ppr="", rpr="", based_on="Normal", extra=""):
    return style("paragraph", style_id, name, ("<w:pPr>%s</w:pPr>" % ppr if ppr else "") +
                 ("<w:rPr>%s</w:rPr>" % rpr if rpr else ""), based_on, extra=extra)


def styles_xml():
    fonts = '<w:rFonts w:ascii="{0}" w:eastAsia="{0}" w:hAnsi="{0}" w:cs="{0}"/>'.format(FONT)
    border = '<w:{0} w:val="single" w:sz="4" w:space="0" w:color="auto"/>'
    borders = "".join(border.format(side) for side in ("top", "left", "bottom", "right", "insideH", "insideV"))
    headings = "".join(paragraph_style(
        "Heading%d" % level, "heading %d" % level,
        '<w:keepNext/><w:keepLines/><w:spacing w:before="%d" w:after="120"/><w:outlineLvl w:val="%d"/>'
        % (360 - level * 60, level - 1), "<w:b/><w:bCs/><w:sz w:val=\"%d\"/><w:szCs w:val=\"%d\"/>"
        % (36 - level * 4, 36 - level * 4), extra='<w:next w:val="BodyText"/><w:qFormat/>') for level in (1, 2, 3))
    contents = "".join(paragraph_style(
        "TOC%d" % level, "toc %d" % level,
        '<w:tabs><w:tab w:val="right" w:leader="dot" w:pos="%d"/></w:tabs><w:spacing w:before="60" w:after="60"/>'
        '<w:ind w:left="%d"/>' % (BODY_WIDTH, (level - 1) * 420), extra='<w:next w:val="Normal"/>')
        for level in (1, 2, 3))
    return (XML_HEAD + '<w:styles xmlns:w="%s">' % NS_W +
            '<w:docDefaults><w:rPrDefault><w:rPr>%s<w:sz w:val="21"/><w:szCs w:val="21"/>'
            '<w:lang w:val="en-US" w:eastAsia="zh-CN"/></w:rPr></w:rPrDefault>'
            '<w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="300" w:lineRule="auto"/></w:pPr></w:pPrDefault>'
            '</w:docDefaults>' % fonts +
            style("paragraph", "Normal", "Normal", '<w:pPr><w:widowControl/></w:pPr><w:rPr>%s</w:rPr>' % fonts,
                  based_on=None, default=True, extra="<w:qFormat/>") +
            style("character", "DefaultParagraphFont", "Default Paragraph Font", based_on=None, default=True,
                  extra="<w:uiPriority w:val=\"1\"/><w:semiHidden/>") +
            style("table", "TableNormal", "Normal Table", based_on=None, default=True,
                  body='<w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/>'
                  '<w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/>'
                  '<w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr>', extra="<w:semiHidden/>") +
            style("numbering", "NoList", "No List", based_on=None, default=True, extra="<w:semiHidden/>") +
            style("table", "ReportTable", "Report Table", based_on="TableNormal",
                  body='<w:tblPr><w:tblBorders>%s</w:tblBorders><w:tblCellMar><w:top w:w="28" w:type="dxa"/>'
                  '<w:left w:w="57" w:type="dxa"/><w:bottom w:w="28" w:type="dxa"/>'
                  '<w:right w:w="57" w:type="dxa"/></w:tblCellMar></w:tblPr>' % borders) +
            paragraph_style("Title", "Title", '<w:spacing w:before="600" w:after="900"/><w:jc w:val="center"/>',
                            '<w:b/><w:bCs/><w:sz w:val="48"/><w:szCs w:val="48"/>', extra="<w:qFormat/>") +
            paragraph_style("TitleLine", "Title Line", '<w:tabs><w:tab w:val="left" w:pos="3400"/></w:tabs>'
                            '<w:spacing w:before="80" w:after="80"/><w:ind w:left="1400"/>',
                            '<w:sz w:val="26"/><w:szCs w:val="26"/>') +
            paragraph_style("ContentsTitle", "Contents Title", '<w:spacing w:before="240" w:after="360"/>'
                            '<w:jc w:val="center"/>', '<w:b/><w:bCs/><w:sz w:val="36"/><w:szCs w:val="36"/>') +
            headings + contents +
            paragraph_style("BodyText", "Body Text", '<w:spacing w:before="60" w:after="120"/>'
                            '<w:ind w:firstLine="420"/>', extra="<w:qFormat/>") +
            paragraph_style("Caption", "caption", '<w:keepNext/><w:spacing w:before="120" w:after="60"/>'
                            '<w:jc w:val="center"/>', '<w:b/><w:bCs/><w:sz w:val="18"/><w:szCs w:val="18"/>',
                            extra="<w:qFormat/>") +
            paragraph_style("Figure", "Figure", '<w:keepNext/><w:spacing w:before="120" w:after="0"/>'
                            '<w:jc w:val="center"/>') +
            paragraph_style("TableText", "Table Text", '<w:spacing w:line="240" w:lineRule="auto"/>',
                            '<w:sz w:val="18"/><w:szCs w:val="18"/>') +
            paragraph_style("Header", "header", '<w:pBdr><w:bottom w:val="single" w:sz="4" w:space="1" '
                            'w:color="auto"/></w:pBdr><w:jc w:val="center"/>', '<w:sz w:val="18"/>') +
            paragraph_style("Footer", "footer", '<w:jc w:val="center"/>', '<w:sz w:val="18"/>') +
            style("character", "Hyperlink", "Hyperlink", based_on="DefaultParagraphFont",
                  body='<w:rPr><w:color w:val="0563C1"/></w:rPr>') +
            "</w:styles>")


def settings_xml():
    return (XML_HEAD + '<w:settings xmlns:w="%s"><w:zoom w:percent="100"/><w:defaultTabStop w:val="420"/>'
            '<w:characterSpacingControl w:val="compressPunctuation"/><w:compat><w:compatSetting '
            'w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>'
            '</w:settings>' % NS_W)


def header_xml(report):
    return (XML_HEAD + '<w:hdr xmlns:w="%s" xmlns:r="%s">%s</w:hdr>'
            % (NS_W, NS_R, paragraph(run(report.tr(REPORT_TITLE)),
                                     "Header")))


def footer_xml(report):
    return (XML_HEAD + '<w:ftr xmlns:w="%s" xmlns:r="%s">%s</w:ftr>'
            % (NS_W, NS_R, paragraph(run(report.tr(t("第 ", "Page "))) + field("PAGE", "1") +
                                     run(report.tr(t(" 页", ""))), "Footer")))


# Slice colours: the template has no theme to take accents from, and the
# report may chart all sixteen kinds.
SLICE_COLOURS = ["4472C4", "ED7D31", "A5A5A5", "FFC000", "5B9BD5", "70AD47", "264478", "9E480E",
                 "636363", "997300", "255E91", "43682B", "698ED0", "F1975A", "B7B7B7", "FFCD33"]

# Sample data of the pie chart: the report replaces it with the defect
# kinds found, names in column A and counts in column B from row 2 on.
CHART_SAMPLE = [(0, 3), (3, 2), (10, 5), (14, 1)]


def chart_xml(lang):
    rows = len(CHART_SAMPLE) + 1
    names = "".join('<c:pt idx="%d"><c:v>%s</c:v></c:pt>' % (i, escape(kind_name(kind, lang)))
                    for i, (kind, _) in enumerate(CHART_SAMPLE))
    values = "".join('<c:pt idx="%d"><c:v>%d</c:v></c:pt>' % (i, count) for i, (_, count) in enumerate(CHART_SAMPLE))
    series_name = ("缺陷数量", "Defects")[lang]
    text_properties = ('<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr><a:defRPr sz="900">'
                       '<a:latin typeface="{0}"/><a:ea typeface="{0}"/></a:defRPr></a:pPr>'
                       '<a:endParaRPr lang="zh-CN"/></a:p></c:txPr>').format(FONT)
    return (XML_HEAD + '<c:chartSpace xmlns:c="%s" xmlns:a="%s" xmlns:r="%s">' % (NS_C, NS_A, NS_R) +
            '<c:roundedCorners val="0"/><c:chart><c:autoTitleDeleted val="1"/><c:plotArea><c:layout/>'
            '<c:pieChart><c:varyColors val="1"/><c:ser><c:idx val="0"/><c:order val="0"/>'
            '<c:tx><c:strRef><c:f>Sheet1!$B$1</c:f><c:strCache><c:ptCount val="1"/><c:pt idx="0"><c:v>%s</c:v>'
            '</c:pt></c:strCache></c:strRef></c:tx>' % series_name +
            "".join('<c:dPt><c:idx val="%d"/><c:bubble3D val="0"/><c:spPr><a:solidFill><a:srgbClr val="%s"/>'
                    '</a:solidFill><a:ln w="12700"><a:solidFill><a:srgbClr val="FFFFFF"/></a:solidFill></a:ln>'
                    '</c:spPr></c:dPt>' % (i, colour) for i, colour in enumerate(SLICE_COLOURS)) +
            '<c:dLbls><c:showLegendKey val="0"/><c:showVal val="1"/><c:showCatName val="0"/>'
            '<c:showSerName val="0"/><c:showPercent val="0"/><c:showBubbleSize val="0"/>'
            '<c:showLeaderLines val="1"/></c:dLbls>'
            '<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$%d</c:f><c:strCache><c:ptCount val="%d"/>%s</c:strCache>'
            '</c:strRef></c:cat>' % (rows, len(CHART_SAMPLE), names) +
            '<c:val><c:numRef><c:f>Sheet1!$B$2:$B$%d</c:f><c:numCache><c:formatCode>General</c:formatCode>'
            '<c:ptCount val="%d"/>%s</c:numCache></c:numRef></c:val>' % (rows, len(CHART_SAMPLE), values) +
            '</c:ser><c:firstSliceAng val="0"/></c:pieChart></c:plotArea>'
            '<c:legend><c:legendPos val="r"/><c:overlay val="0"/></c:legend><c:plotVisOnly val="1"/>'
            '<c:dispBlanksAs val="gap"/></c:chart>%s</c:chartSpace>' % text_properties)


CONTENT_TYPES = (XML_HEAD +
                 '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                 '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                 '<Default Extension="xml" ContentType="application/xml"/>'
                 '<Default Extension="png" ContentType="image/png"/>' +
                 "".join('<Override PartName="%s" ContentType="application/vnd.openxmlformats-%s"/>' % entry for entry in (
                     ("/word/document.xml", "officedocument.wordprocessingml.template.main+xml"),
                     ("/word/styles.xml", "officedocument.wordprocessingml.styles+xml"),
                     ("/word/settings.xml", "officedocument.wordprocessingml.settings+xml"),
                     ("/word/header1.xml", "officedocument.wordprocessingml.header+xml"),
                     ("/word/footer1.xml", "officedocument.wordprocessingml.footer+xml"),
                     ("/word/charts/chart1.xml", "officedocument.drawingml.chart+xml"),
                     ("/docProps/core.xml", "package.core-properties+xml"),
                     ("/docProps/app.xml", "officedocument.extended-properties+xml"))) +
                 "</Types>")


def relationships(entries):
    return (XML_HEAD + '<Relationships xmlns="%s">' % NS_PKG_REL +
            "".join('<Relationship Id="%s" Type="%s%s" Target="%s"/>' % entry for entry in entries) +
            "</Relationships>")


PACKAGE_RELS = relationships([
    ("rId1", REL, "officeDocument", "word/document.xml"),
    ("rId2", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/", "core-properties",
     "docProps/core.xml"),
    ("rId3", REL, "extended-properties", "docProps/app.xml"),
])

DOCUMENT_RELS = relationships([
    ("rIdStyles", REL, "styles", "styles.xml"),
    ("rIdSettings", REL, "settings", "settings.xml"),
    ("rIdHeader", REL, "header", "header1.xml"),
    ("rIdFooter", REL, "footer", "footer1.xml"),
    ("rIdChart", REL, "chart", "charts/chart1.xml"),
    ("rIdLogo", REL, "image", "media/logo.png"),
    ("rIdClock", REL, "image", "media/clock.png"),
    ("rIdDirection", REL, "image", "media/direction.png"),
    ("rIdGrades", REL, "image", "media/grades.png"),
])


def core_xml(report):
    return (XML_HEAD + '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/'
            'core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" '
            'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><dc:title>%s</dc:title>'
            '<dc:creator>KVT-QX420</dc:creator><dcterms:created xsi:type="dcterms:W3CDTF">2020-01-01T00:00:00Z'
            '</dcterms:created><dcterms:modified xsi:type="dcterms:W3CDTF">2020-01-01T00:00:00Z</dcterms:modified>'
            '</cp:coreProperties>' % escape(report.tr(REPORT_TITLE)))


APP_XML = (XML_HEAD + '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">'
           '<Application>KVT-QX420</Application><Template>Report-Test</Template></Properties>')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def write_template(folder, lang):
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    report = Report(lang)
    document = report.document()
    parts = {
        "[Content_Types].xml": CONTENT_TYPES,
        "_rels/.rels": PACKAGE_RELS,
        "docProps/core.xml": core_xml(report),
        "docProps/app.xml": APP_XML,
        "word/document.xml": document,
        "word/_rels/document.xml.rels": DOCUMENT_RELS,
        "word/styles.xml": styles_xml(),
        "word/settings.xml": settings_xml(),
        "word/header1.xml": header_xml(report),
        "word/footer1.xml": footer_xml(report),
        "word/charts/chart1.xml": chart_xml(lang),
    }
    for name, text in parts.items():
        write(os.path.join(folder, name), text)
    # The order the build zips the parts in, content types first; the
    # pictures are shared by both templates and join at build time.
    names = list(parts) + ["word/media/" + name for name, _, _, _ in PICTURES]
    write(os.path.join(HERE, "%s.parts" % os.path.basename(folder)), "\n".join(names) + "\n")


def main():
    draw_pictures(os.path.join(HERE, "pictures"))
    for code, lang in LANGUAGES.items():
        write_template(os.path.join(HERE, code), lang)


if __name__ == "__main__":
    main()
