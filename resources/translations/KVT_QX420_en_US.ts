<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CKVT_QX420Setting</name>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Adding new project operate in progress , you should  press OK or cancel button firstly  , then you can do others things !</source>
        <translation>Adding new project operate in progress , you should  press OK or cancel button firstly  , then you can do others things !</translation>
    </message>
    <message>
        <source>Please to select one project firstly !</source>
        <translation>Please to select one project firstly !</translation>
    </message>
</context>
<context>
    <name>CModelReport</name>
    <message>
        <source>there are %1 other defects</source>
        <translation>there are %1 other defects</translation>
    </message>
</context>
<context>
    <name>CModelSheet</name>
    <message>
        <source>Starting inspection well</source>
        <translation>Starting inspection well</translation>
    </message>
    <message>
        <source>Ending inspection well</source>
        <translation>Ending inspection well</translation>
    </message>
    <message>
        <source>Buried depth</source>
        <translation>Buried depth</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Regional importance parameter(K)</source>
        <translation>Regional importance parameter(K)</translation>
    </message>
    <message>
        <source>Soil Influence Parameter(T)</source>
        <translation>Soil Influence Parameter(T)</translation>
    </message>
    <message>
        <source>Structural defects</source>
        <translation>Structural defects</translation>
    </message>
    <message>
        <source>Functional defects</source>
        <translation>Functional defects</translation>
    </message>
    <message>
        <source>Project No.</source>
        <translation>Project No.</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Project site</source>
        <translation>Project site</translation>
    </message>
    <message>
        <source>In charge</source>
        <translation>In charge</translation>
    </message>
    <message>
        <source>Date commenced</source>
        <translation>Date commenced</translation>
    </message>
    <message>
        <source>Report No.</source>
        <translation>Report No.</translation>
    </message>
    <message>
        <source>Client unit</source>
        <translation>Client unit</translation>
    </message>
    <message>
        <source>Development unit</source>
        <translation>Development unit</translation>
    </message>
    <message>
        <source>Design unit</source>
        <translation>Design unit</translation>
    </message>
    <message>
        <source>Construction unit</source>
        <translation>Construction unit</translation>
    </message>
    <message>
        <source>Supervision unit</source>
        <translation>Supervision unit</translation>
    </message>
    <message>
        <source>Inspection type</source>
        <translation>Inspection type</translation>
    </message>
    <message>
        <source>Movement method</source>
        <translation>Movement method</translation>
    </message>
    <message>
        <source>Plugging method</source>
        <translation>Plugging method</translation>
    </message>
    <message>
        <source>Drainage method</source>
        <translation>Drainage method</translation>
    </message>
    <message>
        <source>Cleaning method</source>
        <translation>Cleaning method</translation>
    </message>
    <message>
        <source>Road Name</source>
        <translation>Road Name</translation>
    </message>
    <message>
        <source>Pipeline No.</source>
        <translation>Pipeline No.</translation>
    </message>
    <message>
        <source>Pipeline type</source>
        <translation>Pipeline type</translation>
    </message>
    <message>
        <source>Pipeline material</source>
        <translation>Pipeline material</translation>
    </message>
    <message>
        <source>Video name</source>
        <translation>Video name</translation>
    </message>
    <message>
        <source>Inner name</source>
        <translation>Inner name</translation>
    </message>
    <message>
        <source>Record date</source>
        <translation>Record date</translation>
    </message>
    <message>
        <source>Export date</source>
        <translation>Export date</translation>
    </message>
    <message>
        <source>Interpretion count</source>
        <translation>Interpretion count</translation>
    </message>
    <message>
        <source>Pipeline diameter</source>
        <translation>Pipeline diameter</translation>
    </message>
    <message>
        <source>Defect name</source>
        <translation>Defect name</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Defect property</source>
        <translation>Defect property</translation>
    </message>
    <message>
        <source>Defect position</source>
        <translation>Defect position</translation>
    </message>
    <message>
        <source>Defect length</source>
        <translation>Defect length</translation>
    </message>
    <message>
        <source>Defect description</source>
        <translation>Defect description</translation>
    </message>
    <message>
        <source>Defect score</source>
        <translation>Defect score</translation>
    </message>
    <message>
        <source>Interpretion remark</source>
        <translation>Interpretion remark</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>Image name</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Inspection Date</translation>
    </message>
    <message>
        <source>Interpretation date</source>
        <translation>Interpretation date</translation>
    </message>
    <message>
        <source>Wellhead latitude</source>
        <translation>Wellhead latitude</translation>
    </message>
    <message>
        <source>Wellhead longitude</source>
        <translation>Wellhead longitude</translation>
    </message>
    <message>
        <source>Wellhead elevation</source>
        <translation>Wellhead elevation</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Well body material</source>
        <translation>Well body material</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Well lid material</source>
        <translation>Well lid material</translation>
    </message>
    <message>
        <source>Video No.</source>
        <translation>Video No.</translation>
    </message>
    <message>
        <source>Inspection direction</source>
        <translation>Inspection direction</translation>
    </message>
    <message>
        <source>Inspection remark</source>
        <translation>Inspection remark</translation>
    </message>
    <message>
        <source>Starting well</source>
        <translation>Starting well</translation>
    </message>
    <message>
        <source>Ending well</source>
        <translation>Ending well</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Starting point</translation>
    </message>
    <message>
        <source>Ending point</source>
        <translation>Ending point</translation>
    </message>
    <message>
        <source>Pipeline dia.
(mm)</source>
        <translation>Pipeline dia.
(mm)</translation>
    </message>
    <message>
        <source>Pipeline shape</source>
        <translation>Pipeline shape</translation>
    </message>
    <message>
        <source>Interface form</source>
        <translation>Interface form</translation>
    </message>
    <message>
        <source>Pipeline length
(m)</source>
        <translation>Pipeline length
(m)</translation>
    </message>
    <message>
        <source>Inspection len.
(m)</source>
        <translation>Inspection len.
(m)</translation>
    </message>
    <message>
        <source>Laying date</source>
        <translation>Laying date</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operator ID</translation>
    </message>
    <message>
        <source>Operator name</source>
        <translation>Operator name</translation>
    </message>
    <message>
        <source>Operator duties</source>
        <translation>Operator duties</translation>
    </message>
    <message>
        <source>Equipment No.</source>
        <translation>Equipment No.</translation>
    </message>
    <message>
        <source>Equipment ID</source>
        <translation>Equipment ID</translation>
    </message>
    <message>
        <source>Equipment type</source>
        <translation>Equipment type</translation>
    </message>
    <message>
        <source>Equipment name</source>
        <translation>Equipment name</translation>
    </message>
    <message>
        <source>Equipment vendor</source>
        <translation>Equipment vendor</translation>
    </message>
    <message>
        <source>Parameter name</source>
        <translation>Parameter name</translation>
    </message>
    <message>
        <source>Parameter value</source>
        <translation>Parameter value</translation>
    </message>
    <message>
        <source>Pipeline primary 
parameter
(E)</source>
        <translation>Pipeline primary 
parameter
(E)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Avg S</source>
        <translation>Avg S</translation>
    </message>
    <message>
        <source>Maximum
Smax</source>
        <translation>Maximum
Smax</translation>
    </message>
    <message>
        <source>Defect grade</source>
        <translation>Defect grade</translation>
    </message>
    <message>
        <source>Defect density</source>
        <translation>Defect density</translation>
    </message>
    <message>
        <source>restoration
Index RI</source>
        <translation>restoration
Index RI</translation>
    </message>
    <message>
        <source>evaluation in 
colligation condition</source>
        <translation>evaluation in 
colligation condition</translation>
    </message>
    <message>
        <source>Avg Y</source>
        <translation>Avg Y</translation>
    </message>
    <message>
        <source>Maximum
Ymax</source>
        <translation>Maximum
Ymax</translation>
    </message>
    <message>
        <source>Maintenance
index MI</source>
        <translation>Maintenance
index MI</translation>
    </message>
</context>
<context>
    <name>GenerateReportDlg</name>
    <message>
        <source>Generate report</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;After adding hqv file , then you can press the button used to generate report&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;After adding hqv file , then you can press the button used to generate report&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>%1 documents were selected and %2 test reports were generated according to the evaluation criteria</source>
        <translation>%1 documents were selected and %2 test reports were generated according to the evaluation criteria</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Inspection Date</translation>
    </message>
    <message>
        <source>Inspection site</source>
        <translation>Inspection site</translation>
    </message>
    <message>
        <source>Defect count</source>
        <translation>Defect count</translation>
    </message>
    <message>
        <source>Please to add HQV file firstly .</source>
        <translation>Please to add HQV file firstly .</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>Inspection report</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>These files cannot be read and were left out:</source>
        <translation>These files cannot be read and were left out:</translation>
    </message>
    <message>
        <source>These defect pictures could not be written and are missing from the report:</source>
        <translation>These defect pictures could not be written and are missing from the report:</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>The report was not written: %1</translation>
    </message>
    <message>
        <source>no report file was named.</source>
        <translation>no report file was named.</translation>
    </message>
    <message>
        <source>the report template cannot be opened.</source>
        <translation>the report template cannot be opened.</translation>
    </message>
    <message>
        <source>it cannot be saved as %1.</source>
        <translation>it cannot be saved as %1.</translation>
    </message>
    <message>
        <source>HQV (*.HQV *.hqv)</source>
        <translation>HQV (*.HQV *.hqv)</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MyTitleBar</name>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QDlgSetLanguage</name>
    <message>
        <source>Language Settings</source>
        <translation>Language Settings</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>language:</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No or slight defects, structural condition is basically unaffected, but there is the possibility of potential deterioration</source>
        <translation>No or slight defects, structural condition is basically unaffected, but there is the possibility of potential deterioration</translation>
    </message>
    <message>
        <source>Pipeline defects are significantly more than level 1, and there is a tendency of deterioration</source>
        <translation>Pipeline defects are significantly more than level 1, and there is a tendency of deterioration</translation>
    </message>
    <message>
        <source>Pipeline defects are serious, and structural condition is affected.</source>
        <translation>Pipeline defects are serious, and structural condition is affected.</translation>
    </message>
    <message>
        <source>There are major pipeline defects, serious damage or impending damage.</source>
        <translation>There are major pipeline defects, serious damage or impending damage.</translation>
    </message>
    <message>
        <source>The structural conditions are basically intact, no need to repair</source>
        <translation>The structural conditions are basically intact, no need to repair</translation>
    </message>
    <message>
        <source>The structure will not be damaged in a short period of time, but there should be a plan to repair</source>
        <translation>The structure will not be damaged in a short period of time, but there should be a plan to repair</translation>
    </message>
    <message>
        <source>The structure may be damaged in a short period of time, and it should be repaired as soon as possible</source>
        <translation>The structure may be damaged in a short period of time, and it should be repaired as soon as possible</translation>
    </message>
    <message>
        <source>The structure has been damaged or is about to be damaged,  and it should be repaired immediately</source>
        <translation>The structure has been damaged or is about to be damaged,  and it should be repaired immediately</translation>
    </message>
    <message>
        <source>No or slight impact, the pipeline operation is basically unaffected</source>
        <translation>No or slight impact, the pipeline operation is basically unaffected</translation>
    </message>
    <message>
        <source>The flow in pipeline is to a certain extent blocked, but the operation is not affected much</source>
        <translation>The flow in pipeline is to a certain extent blocked, but the operation is not affected much</translation>
    </message>
    <message>
        <source>The flow in pipeline is seriously blocked, the operation is significantly affected</source>
        <translation>The flow in pipeline is seriously blocked, the operation is significantly affected</translation>
    </message>
    <message>
        <source>The flow in pipeline is very seriously blocked, soon or it has already caused the paralysis of operation</source>
        <translation>The flow in pipeline is very seriously blocked, soon or it has already caused the paralysis of operation</translation>
    </message>
    <message>
        <source>No obvious defects to be processed</source>
        <translation>No obvious defects to be processed</translation>
    </message>
    <message>
        <source>No need for immediate processing, but should arrange a treatment plan</source>
        <translation>No need for immediate processing, but should arrange a treatment plan</translation>
    </message>
    <message>
        <source>It should be handled as soon as possible after comprehensive consideration, which is based on the underlying data</source>
        <translation>It should be handled as soon as possible after comprehensive consideration, which is based on the underlying data</translation>
    </message>
    <message>
        <source>The water delivery function is seriously affected and should be processed immediately</source>
        <translation>The water delivery function is seriously affected and should be processed immediately</translation>
    </message>
    <message>
        <source>Local defect</source>
        <translation>Local defect</translation>
    </message>
    <message>
        <source>Partial or whole defect</source>
        <translation>Partial or whole defect</translation>
    </message>
    <message>
        <source>Whole defect</source>
        <translation>Whole defect</translation>
    </message>
    <message>
        <source>heavy manhole covers (on road)</source>
        <translation>heavy manhole covers (on road)</translation>
    </message>
    <message>
        <source>Storm water inlet</source>
        <translation>Storm water inlet</translation>
    </message>
    <message>
        <source>Inspection well</source>
        <translation>Inspection well</translation>
    </message>
    <message>
        <source>Continuous concealed well</source>
        <translation>Continuous concealed well</translation>
    </message>
    <message>
        <source>Overflow well</source>
        <translation>Overflow well</translation>
    </message>
    <message>
        <source>Drop well</source>
        <translation>Drop well</translation>
    </message>
    <message>
        <source>Trapped well</source>
        <translation>Trapped well</translation>
    </message>
    <message>
        <source>Flushing well</source>
        <translation>Flushing well</translation>
    </message>
    <message>
        <source>Silt well</source>
        <translation>Silt well</translation>
    </message>
    <message>
        <source>Gate well</source>
        <translation>Gate well</translation>
    </message>
    <message>
        <source>Tide gate well</source>
        <translation>Tide gate well</translation>
    </message>
    <message>
        <source>Inverted siphon</source>
        <translation>Inverted siphon</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>rain grate lost</source>
        <translation>rain grate lost</translation>
    </message>
    <message>
        <source>rain grate breakage</source>
        <translation>rain grate breakage</translation>
    </message>
    <message>
        <source>rain outlet frame breakage</source>
        <translation>rain outlet frame breakage</translation>
    </message>
    <message>
        <source>cover frame gap</source>
        <translation>cover frame gap</translation>
    </message>
    <message>
        <source>cover frame height difference</source>
        <translation>cover frame height difference</translation>
    </message>
    <message>
        <source>hole clogged</source>
        <translation>hole clogged</translation>
    </message>
    <message>
        <source>rain frame protruding</source>
        <translation>rain frame protruding</translation>
    </message>
    <message>
        <source>smelly</source>
        <translation>smelly</translation>
    </message>
    <message>
        <source>road settlement or stagnant water</source>
        <translation>road settlement or stagnant water</translation>
    </message>
    <message>
        <source>manhole covers buried</source>
        <translation>manhole covers buried</translation>
    </message>
    <message>
        <source>manhole covers lost</source>
        <translation>manhole covers lost</translation>
    </message>
    <message>
        <source>manhole covers breakage</source>
        <translation>manhole covers breakage</translation>
    </message>
    <message>
        <source>manhole frame breakage</source>
        <translation>manhole frame breakage</translation>
    </message>
    <message>
        <source>cover frame protruding or sunken</source>
        <translation>cover frame protruding or sunken</translation>
    </message>
    <message>
        <source>beating and acoustic</source>
        <translation>beating and acoustic</translation>
    </message>
    <message>
        <source>surrounding roadsides breakage or collapsed</source>
        <translation>surrounding roadsides breakage or collapsed</translation>
    </message>
    <message>
        <source>manhole covers marked wrongly</source>
        <translation>manhole covers marked wrongly</translation>
    </message>
    <message>
        <source>hinge or chain breakage</source>
        <translation>hinge or chain breakage</translation>
    </message>
    <message>
        <source>crack or leakage</source>
        <translation>crack or leakage</translation>
    </message>
    <message>
        <source>plaster flaking</source>
        <translation>plaster flaking</translation>
    </message>
    <message>
        <source>mud siltation or sundries</source>
        <translation>mud siltation or sundries</translation>
    </message>
    <message>
        <source>water flow blocked</source>
        <translation>water flow blocked</translation>
    </message>
    <message>
        <source>illegal pipe connection</source>
        <translation>illegal pipe connection</translation>
    </message>
    <message>
        <source>well tilt</source>
        <translation>well tilt</translation>
    </message>
    <message>
        <source>connecting-pipe abnormal</source>
        <translation>connecting-pipe abnormal</translation>
    </message>
    <message>
        <source>ant-falling net lost</source>
        <translation>ant-falling net lost</translation>
    </message>
    <message>
        <source>chain or lock</source>
        <translation>chain or lock</translation>
    </message>
    <message>
        <source>ladder loose, corroded or defective</source>
        <translation>ladder loose, corroded or defective</translation>
    </message>
    <message>
        <source>Wall dirt</source>
        <translation>Wall dirt</translation>
    </message>
    <message>
        <source>Wall Cracks</source>
        <translation>Wall Cracks</translation>
    </message>
    <message>
        <source>Wall leakage</source>
        <translation>Wall leakage</translation>
    </message>
    <message>
        <source>plaster fall off</source>
        <translation>plaster fall off</translation>
    </message>
    <message>
        <source>pipe orifice hole</source>
        <translation>pipe orifice hole</translation>
    </message>
    <message>
        <source>launder breakage</source>
        <translation>launder breakage</translation>
    </message>
    <message>
        <source>shaft bottom silt or sundries</source>
        <translation>shaft bottom silt or sundries</translation>
    </message>
    <message>
        <source>water stream blocked</source>
        <translation>water stream blocked</translation>
    </message>
    <message>
        <source>scum</source>
        <translation>scum</translation>
    </message>
    <message>
        <source>(PL) Rupture</source>
        <translation>(PL) Rupture</translation>
    </message>
    <message>
        <source>(BX) Deformation</source>
        <translation>(BX) Deformation</translation>
    </message>
    <message>
        <source>(FS) Corrosion</source>
        <translation>(FS) Corrosion</translation>
    </message>
    <message>
        <source>(CK) Misplaced</source>
        <translation>(CK) Misplaced</translation>
    </message>
    <message>
        <source>(QF) Undulation</source>
        <translation>(QF) Undulation</translation>
    </message>
    <message>
        <source>(TJ)  Disjointed</source>
        <translation>(TJ)  Disjointed</translation>
    </message>
    <message>
        <source>(TL) Interface material shedding</source>
        <translation>(TL) Interface material shedding</translation>
    </message>
    <message>
        <source>(AJ) Secret connection of branch pipe</source>
        <translation>(AJ) Secret connection of branch pipe</translation>
    </message>
    <message>
        <source>(CR) Foreign matter penetration</source>
        <translation>(CR) Foreign matter penetration</translation>
    </message>
    <message>
        <source>(SL) Leakage</source>
        <translation>(SL) Leakage</translation>
    </message>
    <message>
        <source>(CJ) Deposition</source>
        <translation>(CJ) Deposition</translation>
    </message>
    <message>
        <source>(JG) Scaling</source>
        <translation>(JG) Scaling</translation>
    </message>
    <message>
        <source>(ZW) Obstacle</source>
        <translation>(ZW) Obstacle</translation>
    </message>
    <message>
        <source>(CQ) Residual wall, dam root</source>
        <translation>(CQ) Residual wall, dam root</translation>
    </message>
    <message>
        <source>(SG) Root</source>
        <translation>(SG) Root</translation>
    </message>
    <message>
        <source>(FZ) Scum</source>
        <translation>(FZ) Scum</translation>
    </message>
    <message>
        <source>(ZC)Normal</source>
        <translation>(ZC)Normal</translation>
    </message>
    <message>
        <source>Don&apos;t interpretatin</source>
        <translation>Don&apos;t interpretatin</translation>
    </message>
    <message>
        <source>Structural defects</source>
        <translation>Structural defects</translation>
    </message>
    <message>
        <source>Functional defects</source>
        <translation>Functional defects</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>Vertical %1 meters, ring to %2%3</source>
        <translation>Vertical %1 meters, ring to %2%3</translation>
    </message>
    <message>
        <source>ReinforcedConcretePipe</source>
        <translation>ReinforcedConcretePipe</translation>
    </message>
    <message>
        <source>Rainwater pipe</source>
        <translation>Rainwater pipe</translation>
    </message>
    <message>
        <source>Sewerage pipe</source>
        <translation>Sewerage pipe</translation>
    </message>
    <message>
        <source>Combined Sewer</source>
        <translation>Combined Sewer</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>BL Glass steel tube</source>
        <translation>BL Glass steel tube</translation>
    </message>
    <message>
        <source>GG Steel tube</source>
        <translation>GG Steel tube</translation>
    </message>
    <message>
        <source>GH Reinforced concrete pipe</source>
        <translation>GH Reinforced concrete pipe</translation>
    </message>
    <message>
        <source>HDPE Double-wall corrugated pipe</source>
        <translation>HDPE Double-wall corrugated pipe</translation>
    </message>
    <message>
        <source>HN Concrete pipe</source>
        <translation>HN Concrete pipe</translation>
    </message>
    <message>
        <source>SL Plastic pipe</source>
        <translation>SL Plastic pipe</translation>
    </message>
    <message>
        <source>SM Asbestos cement pipe</source>
        <translation>SM Asbestos cement pipe</translation>
    </message>
    <message>
        <source>TC Ceramic tube</source>
        <translation>TC Ceramic tube</translation>
    </message>
    <message>
        <source>TT Vitrified clay pipe</source>
        <translation>TT Vitrified clay pipe</translation>
    </message>
    <message>
        <source>ZS Masonry ditch</source>
        <translation>ZS Masonry ditch</translation>
    </message>
    <message>
        <source>ZT Cast-iron pipe</source>
        <translation>ZT Cast-iron pipe</translation>
    </message>
    <message>
        <source>Downcurrent</source>
        <translation>Downcurrent</translation>
    </message>
    <message>
        <source>Countercurrent</source>
        <translation>Countercurrent</translation>
    </message>
    <message>
        <source>CCTV Pipeline robot</source>
        <translation>CCTV Pipeline robot</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Unnormal path:</source>
        <translation>Unnormal path:</translation>
    </message>
    <message>
        <source>%1 sections/%2m</source>
        <translation>%1 sections/%2m</translation>
    </message>
    <message>
        <source>From </source>
        <translation>From </translation>
    </message>
    <message>
        <source> to </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Routine test</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are tested and evaluated this time</source>
        <translation>Totally %1 sections of pipelines are tested and evaluated this time</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are tested and  %2 sections evaluated this time</source>
        <translation>Totally %1 sections of pipelines are tested and  %2 sections evaluated this time</translation>
    </message>
    <message>
        <source>%1 section</source>
        <translation>%1 section</translation>
    </message>
    <message>
        <source>There is Level-%4 %5 deformation in the position of longitudinal %1m and circumferential %2%3</source>
        <translation>There is Level-%4 %5 deformation in the position of longitudinal %1m and circumferential %2%3</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are evaluated, and there are defects in %2 positions</source>
        <translation>Totally %1 sections of pipelines are evaluated, and there are defects in %2 positions</translation>
    </message>
    <message>
        <source>%1 section have structural defect </source>
        <translation>%1 section have structural defect </translation>
    </message>
    <message>
        <source>%1 section functional defect </source>
        <translation>%1 section functional defect </translation>
    </message>
    <message>
        <source> then </source>
        <translation> then </translation>
    </message>
    <message>
        <source>%1 section exist structural and functional defects  at the same time</source>
        <translation>%1 section exist structural and functional defects  at the same time</translation>
    </message>
    <message>
        <source>,%1 section don&apos;t exist defect .</source>
        <translation>,%1 section don&apos;t exist defect .</translation>
    </message>
    <message>
        <source>%1 section functional defect</source>
        <translation>%1 section functional defect</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>The report template %1 cannot be read.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>The report template %1 is missing.</translation>
    </message>
    <message>
        <source>ProjectNum</source>
        <translation>Project No.</translation>
    </message>
    <message>
        <source>ProjectName</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>ProjectSite</source>
        <translation>Project site</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>CommencementDate</source>
        <translation>Date commenced</translation>
    </message>
    <message>
        <source>ReportnNumber</source>
        <translation>Report No.</translation>
    </message>
    <message>
        <source>ClientnUnits</source>
        <translation>Client unit</translation>
    </message>
    <message>
        <source>ConstructionUnits</source>
        <translation>Development unit</translation>
    </message>
    <message>
        <source>DesignnUnits</source>
        <translation>Design unit</translation>
    </message>
    <message>
        <source>BuildnUnits</source>
        <translation>Construction unit</translation>
    </message>
    <message>
        <source>SupervisenUnits</source>
        <translation>Supervision unit</translation>
    </message>
    <message>
        <source>MeasureType</source>
        <translation>Inspection type</translation>
    </message>
    <message>
        <source>MoveMethod</source>
        <translation>Movement method</translation>
    </message>
    <message>
        <source>SealMethod</source>
        <translation>Plugging method</translation>
    </message>
    <message>
        <source>DrainageMethod</source>
        <translation>Drainage method</translation>
    </message>
    <message>
        <source>DesiltMethod</source>
        <translation>Cleaning method</translation>
    </message>
    <message>
        <source>VedioNums</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>PipeNums</source>
        <translation>Pipe sections</translation>
    </message>
    <message>
        <source>Mileages</source>
        <translation>Mileage</translation>
    </message>
    <message>
        <source>StandardInterpretationNums</source>
        <translation>Standard interpretations</translation>
    </message>
    <message>
        <source>InterpretationNums</source>
        <translation>Interpretations</translation>
    </message>
    <message>
        <source>HashCode</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>RoadName</source>
        <translation>Road name</translation>
    </message>
    <message>
        <source>PipeNum</source>
        <translation>Pipe No.</translation>
    </message>
    <message>
        <source>PipeType</source>
        <translation>Pipe type</translation>
    </message>
    <message>
        <source>PipeMeterial</source>
        <translation>Pipe material</translation>
    </message>
    <message>
        <source>VedioFileName</source>
        <translation>Video file</translation>
    </message>
    <message>
        <source>RecordDate</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <source>ImportDate</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>DefectNums</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>ProHashCode</source>
        <translation>Project key</translation>
    </message>
    <message>
        <source>PipeSectionLen</source>
        <translation>Section length</translation>
    </message>
    <message>
        <source>PipeBranchDepth</source>
        <translation>Branch depth</translation>
    </message>
    <message>
        <source>PipeSectionDiameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>PipeDiameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>DefectName</source>
        <translation>Defect name</translation>
    </message>
    <message>
        <source>DefectLevel</source>
        <translation>Defect grade</translation>
    </message>
    <message>
        <source>DefectType</source>
        <translation>Defect type</translation>
    </message>
    <message>
        <source>DefectPosion</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>TestDate</source>
        <translation>Inspected</translation>
    </message>
    <message>
        <source>InterpretaionDate</source>
        <translation>Interpreted</translation>
    </message>
    <message>
        <source>VedioHashCode</source>
        <translation>Video key</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>ImagePath</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>TimeIndex</source>
        <translation>Time index</translation>
    </message>
    <message>
        <source>DefectLength</source>
        <translation>Defect length</translation>
    </message>
</context>
<context>
    <name>QPageChild</name>
    <message>
        <source>Export project detais sheet</source>
        <translation>Export project details sheet</translation>
    </message>
    <message>
        <source>Export interpretion record sheet</source>
        <translation>Export interpretation record sheet</translation>
    </message>
</context>
<context>
    <name>QPageProjectInfo</name>
    <message>
        <source>&amp;Vedio Manage</source>
        <translation>&amp;Video Manage</translation>
    </message>
    <message>
        <source>Vedio Manage</source>
        <translation>Video Manage</translation>
    </message>
</context>
<context>
    <name>QSystemInfo</name>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>TestType</source>
        <translation>TestType</translation>
    </message>
    <message>
        <source>RoutineWitnessTest</source>
        <translation>RoutineWitnessTest</translation>
    </message>
    <message>
        <source>RoutineInspection</source>
        <translation>RoutineInspection</translation>
    </message>
    <message>
        <source>SampleInspection</source>
        <translation>SampleInspection</translation>
    </message>
    <message>
        <source>DelegateInspection</source>
        <translation>DelegateInspection</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>MoveMode</source>
        <translation>MoveMode</translation>
    </message>
    <message>
        <source>ArtificialTraction</source>
        <translation>ArtificialTraction</translation>
    </message>
    <message>
        <source>FloatingRaft</source>
        <translation>FloatingRaft</translation>
    </message>
    <message>
        <source>CrawlerWalk</source>
        <translation>CrawlerWalk</translation>
    </message>
    <message>
        <source>BlockingWay</source>
        <translation>BlockingWay</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>AirSeal</source>
        <translation>AirSeal</translation>
    </message>
    <message>
        <source>BrickPlug</source>
        <translation>BrickPlug</translation>
    </message>
    <message>
        <source>AirBagBrickPlug</source>
        <translation>AirBagBrickPlug</translation>
    </message>
    <message>
        <source>CatchmentWay</source>
        <translation>CatchmentWay</translation>
    </message>
    <message>
        <source>TempDrainPipe</source>
        <translation>TempDrainPipe</translation>
    </message>
    <message>
        <source>TemporaryPumping</source>
        <translation>TemporaryPumping</translation>
    </message>
    <message>
        <source>HydrophobicWay</source>
        <translation>HydrophobicWay</translation>
    </message>
    <message>
        <source>WaterCannon</source>
        <translation>WaterCannon</translation>
    </message>
    <message>
        <source>HighPressureDredge</source>
        <translation>HighPressureDredge</translation>
    </message>
    <message>
        <source>InspectionWellMaterial</source>
        <translation>InspectionWellMaterial</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Brick</translation>
    </message>
    <message>
        <source>Plastics</source>
        <translation>Plastics</translation>
    </message>
    <message>
        <source>ReinforcedConcrete</source>
        <translation>ReinforcedConcrete</translation>
    </message>
    <message>
        <source>UnKnow</source>
        <translation>UnKnow</translation>
    </message>
    <message>
        <source>ManholeCoversMaterial</source>
        <translation>ManholeCoversMaterial</translation>
    </message>
    <message>
        <source>CastIron</source>
        <translation>CastIron</translation>
    </message>
    <message>
        <source>PipeType</source>
        <translation>PipeType</translation>
    </message>
    <message>
        <source>RainwaterPipeline</source>
        <translation>RainwaterPipeline</translation>
    </message>
    <message>
        <source>SeweragePipes</source>
        <translation>SeweragePipes</translation>
    </message>
    <message>
        <source>RainPollutionConfluencePipes</source>
        <translation>RainPollutionConfluencePipes</translation>
    </message>
    <message>
        <source>PipeMaterial</source>
        <translation>PipeMaterial</translation>
    </message>
    <message>
        <source>GlassSteelPipe</source>
        <translation>GlassSteelPipe</translation>
    </message>
    <message>
        <source>SteelPipe</source>
        <translation>SteelPipe</translation>
    </message>
    <message>
        <source>ReinforcedConcretePipe</source>
        <translation>ReinforcedConcretePipe</translation>
    </message>
    <message>
        <source>HDPE Double-WallCorrugatedPipe</source>
        <translation>HDPE Double-WallCorrugatedPipe</translation>
    </message>
    <message>
        <source>ConcretePipe</source>
        <translation>ConcretePipe</translation>
    </message>
    <message>
        <source>PlasticsPipe</source>
        <translation>PlasticsPipe</translation>
    </message>
    <message>
        <source>AsbestosCementPipe</source>
        <translation>AsbestosCementPipe</translation>
    </message>
    <message>
        <source>CeramicPipe</source>
        <translation>CeramicPipe</translation>
    </message>
    <message>
        <source>ClayPipe</source>
        <translation>ClayPipe</translation>
    </message>
    <message>
        <source>MasonryDitch</source>
        <translation>MasonryDitch</translation>
    </message>
    <message>
        <source>CastIconPipe</source>
        <translation>CastIconPipe</translation>
    </message>
    <message>
        <source>Reinforced-PVCU-Pipe</source>
        <translation>Reinforced-PVCU-Pipe</translation>
    </message>
    <message>
        <source>Steel-PlasticCompositePipe</source>
        <translation>Steel-PlasticCompositePipe</translation>
    </message>
    <message>
        <source>SandPipe</source>
        <translation>SandPipe</translation>
    </message>
    <message>
        <source>InterfaceShape</source>
        <translation>InterfaceShape</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Egg-Shaped</source>
        <translation>Egg-Shaped</translation>
    </message>
    <message>
        <source>Y-Shaped</source>
        <translation>Y-Shaped</translation>
    </message>
    <message>
        <source>InerfaceForm</source>
        <translation>InerfaceForm</translation>
    </message>
    <message>
        <source>RubberRingJoint</source>
        <translation>RubberRingJoint</translation>
    </message>
    <message>
        <source>SocketRubberRingJoint</source>
        <translation>SocketRubberRingJoint</translation>
    </message>
    <message>
        <source>SleeveRubberRingJoint</source>
        <translation>SleeveRubberRingJoint</translation>
    </message>
    <message>
        <source>ElectricalHotMeltTapeJoint</source>
        <translation>ElectricalHotMeltTapeJoint</translation>
    </message>
    <message>
        <source>HeatShrinkableBeltJoint</source>
        <translation>HeatShrinkableBeltJoint</translation>
    </message>
    <message>
        <source>Cast-in-placeConcreteRingJoint</source>
        <translation>Cast-in-placeConcreteRingJoint</translation>
    </message>
    <message>
        <source>Cast-in-placeConcreteRingFlexibilityJoint</source>
        <translation>Cast-in-placeConcreteRingFlexibilityJoint</translation>
    </message>
    <message>
        <source>SteelMeshCementMortarJoint</source>
        <translation>SteelMeshCementMortarJoint</translation>
    </message>
    <message>
        <source>InstitutionCode</source>
        <translation>InstitutionCode</translation>
    </message>
    <message>
        <source>UnitName</source>
        <translation>UnitName</translation>
    </message>
    <message>
        <source>UnitSite</source>
        <translation>UnitSite</translation>
    </message>
    <message>
        <source>ContactNumber</source>
        <translation>ContactNumber</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>PostCode</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Reporters</source>
        <translation>Reporters</translation>
    </message>
    <message>
        <source>OriginPosition</source>
        <translation>OriginPosition</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>ReportTemplate</source>
        <translation>ReportTemplate</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>District</source>
        <translation>District</translation>
    </message>
    <message>
        <source>KVT_QX420_Settings.xml</source>
        <translation>KVT_QX420_Settings.xml</translation>
    </message>
    <message>
        <source>KVT_QX420_Settings_En.xml</source>
        <translation>KVT_QX420_Settings_En.xml</translation>
    </message>
    <message>
        <source>Technical Specification for Inspection and Evaluation of Urban Sewer (CJJ 181-2012)</source>
        <translation>Technical Specification for Inspection and Evaluation of Urban Sewer (CJJ 181-2012)</translation>
    </message>
    <message>
        <source>Velmark Province</source>
        <translation>Velmark Province</translation>
    </message>
    <message>
        <source>Tarvick</source>
        <translation>Tarvick</translation>
    </message>
    <message>
        <source>Quarrow district</source>
        <translation>Quarrow district</translation>
    </message>
    <message>
        <source>Kestrova</source>
        <translation>Kestrova</translation>
    </message>
</context>
<context>
    <name>QTopToolBar</name>
    <message>
        <source>&amp;Vedio Manage</source>
        <translation>&amp;Video Manage</translation>
    </message>
    <message>
        <source>Vedio Manage</source>
        <translation>Video Manage</translation>
    </message>
</context>
<context>
    <name>QWordEngine</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
</TS>
