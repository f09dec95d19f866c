// Export of a memory table as an XML data packet in the form of client data
// sets, written in Windows-1252:
//
//   <?xml version="1.0" encoding="windows-1252" standalone="yes"?>
//   <DATAPACKET Version="2.0">
//     <METADATA>
//       <FIELDS>
//         <FIELD attrname="Bezeichn" fieldtype="string" WIDTH="80"/>
//         <FIELD attrname="Status" fieldtype="i2"/>      (small integer)
//         <FIELD attrname="Aktiv" fieldtype="i4"/>       (integer)
//         <FIELD attrname="QD" fieldtype="r8"/>          (float)
//         <FIELD attrname="Datum" fieldtype="date"/>     (date)
//       </FIELDS>
//       <PARAMS/>
//     </METADATA>
//     <ROWDATA>
//       <ROW Bezeichn="Dimens." Status="" Aktiv="1" QD="1234,5" .../>
//     </ROWDATA>
//   </DATAPACKET>
//
// Every column and every row of the table, in table order; each row carries
// every field as an attribute, an empty cell as "". The value formats are
// fixed, whatever the regional settings: decimal separator ",", floats in the
// general format (15 significant digits, zero written as "0"), dates as
// "yyyy.mm.dd". Texts are converted to Windows-1252 ("?" for characters it
// lacks, for control characters other than tab, line feed and carriage
// return, which XML 1.0 cannot carry, and for the bytes Windows-1252 leaves
// undefined); "&", "<", ">" and '"' are escaped.
#pragma once

#include <filesystem>
#include <string>

#include "platform/fileio.h"
#include "platform/memtable.h"

namespace sedrano {

// The packet as Windows-1252 bytes. The table's cursor is left where it was.
std::string DataPacketXml(TMemTable& table);

// Writes the packet to the file: to a temporary file in the same folder that
// is then renamed over the target, so an old file stays intact on failure.
// Fails with the reason (platform/fileio.h) when the file cannot be written.
FileResult ExportDataPacket(TMemTable& table, const std::filesystem::path& file);

}  // namespace sedrano
