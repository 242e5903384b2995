#pragma once

// The platform types that the apportionment windows' headers name without needing their
// definitions.
namespace db {
class Connection;
class Field;
class Query;
struct UpdateSql;
} // namespace db
namespace dbctrls {
class DbComboBox;
class DbEdit;
class DbLookupCombo;
class DbMemo;
class DbText;
} // namespace dbctrls
namespace grid {
class DbGrid;
}
