// The track store on both engines from one table of cases: what the control reads and
// writes must behave the same on the SQLite file and on a PostgreSQL server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "TrackTool.h"
#include "core/ControlState.h"
#include "fakes/Fakes.h"
#include "fakes/TrackDatabase.h"
#include "menus/Menus.h"
#include "pg/ServerStore.h"
#include "tracks/TrackStore.h"

namespace tesmo::test {
namespace {

// A track store on one engine, with rows a test adds through a connection of its own.
struct StoreRig {
    explicit StoreRig(const std::string& engine) {
        if (engine == "postgresql") {
            server = std::make_unique<ServerStore>();
            location = server->connection();
            fakes.database = StoreEngine(location);
        } else {
            s.AppFolder = NewFolder();
            location = s.AppFolder + "Tesmo.mdb";
            CreateTrackDatabase(location);
        }
        store.OpenDatabase();
        EXPECT_TRUE(fakes.prompts.calls.empty()) << fakes.prompts.calls.front().text;
    }
    void Add(const std::vector<TrackRow>& rows) {
        const auto c = StoreEngine::Open(location);
        c->BeginTrans();
        for (const TrackRow& r : rows)
            c->Execute(TrackStore::InsertStatement(r.ordinale, r.tratto, static_cast<std::int16_t>(r.ramo), r.x, r.y));
        c->CommitTrans();
    }
    Connection& connection() { return *s.Connection; }

    std::unique_ptr<ServerStore> server;
    std::string location;  // the file, or the server's connection string
    FakePorts fakes;
    ControlState s;
    RecordingCommands target;
    Menus menus{s, fakes.windows, target};
    TrackStore store{s, fakes.ports, menus};
};

const std::vector<TrackRow> kTracks = {{1, "Coast", 1, 10, 10},   {2, "Coast", 1, 20, 20},  {3, "Coast", 2, 30, 30},
                                       {7, "O'Brien", 2, 7, 70},  {5, "O'Brien", 2, 5, 50}, {6, "O'Brien", 2, 6, 60},
                                       {1, "O'Brien", 1, 1, 10},  {9, "O'Brien", 3, 9.5f, -90},
                                       {1, "C:\\Maps", 1, 76502432, 1799751073792.0f}};

int Rows(StoreRig& r, const std::string& where) {
    return r.connection().OpenRecordSet("SELECT * FROM TESMO WHERE " + where)->RecordCount();
}

// Whether the track table has an index on (tratto, ramo, ordinale), by the engine's catalogue.
bool Indexed(StoreRig& r, bool server) {
    auto rows = r.connection().OpenRecordSet(server ? "SELECT indexdef AS d FROM pg_indexes WHERE tablename = 'tesmo'"
                                                    : "SELECT sql AS d FROM sqlite_master WHERE type = 'index'");
    bool found = false;
    for (rows->MoveFirst(); !rows->AtEnd(); rows->MoveNext())
        found = found || rows->Field("d").toString().find("(tratto, ramo, ordinale)") != std::string::npos;
    return found;
}

std::vector<std::string> Names(Connection& connection, const std::string& query) {
    auto rows = connection.OpenRecordSet(query);
    std::vector<std::string> names;
    for (rows->MoveFirst(); !rows->AtEnd(); rows->MoveNext()) names.push_back(rows->Field("tratto").toString());
    return names;
}

struct Case {
    const char* name;
    std::function<void(StoreRig&, bool server)> run;
};

const Case kCases[] = {
    {"names as DISTINCT gave them, odd ones too",
     [](StoreRig& r, bool server) {
         if (!server) {
             // Values of any kind, and a collation of the table's own.
             r.connection().Execute("DROP TABLE TESMO");
             r.connection().Execute("CREATE TABLE TESMO (ordinale INTEGER, tratto COLLATE NOCASE, ramo, X, Y)");
             r.connection().Execute(
                 "INSERT INTO TESMO VALUES (1,42,1,0,0), (1,'42',1,0,0), (1,2.5,1,0,0), (1,'b',1,0,0)");
             r.store.OpenDatabase();
             ASSERT_TRUE(Indexed(r, server));
         }
         r.connection().Execute("INSERT INTO TESMO (ordinale,tratto,ramo,X,Y) VALUES (1,'alps',1,0,0), "
                                "(1,'ALPS',1,0,0), (1,'Coast ',1,0,0), (1,NULL,1,0,0), (1,NULL,1,0,0), (1,'C',1,0,0)");
         for (const char* open : {"", "alps", "42"}) {
             r.s.TrackOpen = *open != 0;
             r.s.NewTrackName = open;
             EXPECT_EQ(r.store.ListTracks(),
                       Names(r.connection(), r.s.TrackOpen ? "SELECT DISTINCT tratto FROM tesmo WHERE tratto <>" +
                                                                 TrackStore::Quoted(open) + " ORDER BY tratto"
                                                           : "SELECT DISTINCT tratto FROM tesmo ORDER BY tratto"))
                 << open;
         }
         EXPECT_EQ(r.store.CountTracks(),
                   r.connection().OpenRecordSet("SELECT DISTINCT tratto FROM TESMO")->RecordCount());
     }},
    {"load in ordinal order",
     [](StoreRig& r, bool) {
         ASSERT_TRUE(r.store.LoadBranch("O'Brien", 2)) << r.s.ControlError;
         EXPECT_EQ(r.s.PointsX, (std::vector<double>{5, 6, 7}));
         EXPECT_EQ(r.fakes.ui.yields, 3) << "a yield after every row";
         // Coordinates read back as the control wrote them, however large.
         ASSERT_TRUE(r.store.LoadBranch("C:\\Maps", 1)) << r.s.ControlError;
         EXPECT_EQ(r.s.PointsX, std::vector<double>{76502432});
         EXPECT_EQ(r.s.PointsY, std::vector<double>{1799751073792.0f});
         r.fakes.ui.onYield = [&] { r.s.FlagExit = true; };
         ASSERT_TRUE(r.store.LoadBranch("O'Brien", 2));
         EXPECT_EQ(r.s.PointsX, (std::vector<double>{5, 0, 0})) << "a stop request keeps the branch's size";
         r.s.TrackName = "Nowhere";
         for (const std::string hint : {"", "\r\rTo execute a track drawing set 'MapStyle' = 0"}) {
             r.s.MapStyle = hint.empty() ? 0 : 1;
             r.s.Drawing = r.s.Paused = true;
             EXPECT_EQ(r.store.CountBranches(r.s.TrackName), 1);
             EXPECT_FALSE(r.store.LoadBranch(r.s.TrackName, 1));
             EXPECT_EQ(r.s.ControlError, "Track name:  ''Nowhere''\r\rThis Track doesn't exist." + hint);
             EXPECT_FALSE(r.s.Drawing || r.s.Paused);
         }
     }},
    {"insert after the last branch",
     [](StoreRig& r, bool) {
         const TrackStore::NextBranch next = r.store.FindNextBranch("O'Brien");
         EXPECT_EQ(next.branch, 4);
         EXPECT_EQ(next.lastOrdinal, 9);
         const TrackStore::NextBranch fresh = r.store.FindNextBranch("New one");
         EXPECT_EQ(fresh.branch, 1);
         EXPECT_EQ(fresh.lastOrdinal, 0);
         r.store.InsertPoint(10, "O'Brien", 4, 1.25f, -3e7f);
         r.store.InsertPoint(11, "O'Brien", 4, -3, 0.1f);  // written as the float reads: 0.1
         ASSERT_TRUE(r.store.LoadBranch("O'Brien", 4));
         EXPECT_EQ(r.s.PointsX, (std::vector<double>{1.25, -3}));
         EXPECT_EQ(r.s.PointsY, (std::vector<double>{-3e7, 0.1}));
     }},
    {"transactions and savepoints",
     [](StoreRig& r, bool) {
         r.store.BeginTrans();
         r.store.InsertPoint(1, "T", 1, 1, 1);
         r.store.BeginTrans();
         r.store.InsertPoint(2, "T", 1, 2, 2);
         r.store.RollbackTrans();
         r.store.BeginTrans();
         r.store.InsertPoint(3, "T", 1, 3, 3);
         r.store.CommitTrans();
         EXPECT_TRUE(r.store.InTransaction());
         EXPECT_EQ(StoreEngine::Open(r.location)->OpenRecordSet("SELECT * FROM TESMO WHERE tratto='T'")->RecordCount(), 0)
             << "others see nothing before the outer commit";
         r.store.CommitTrans();
         EXPECT_FALSE(r.store.InTransaction());
         r.store.BeginTrans();
         r.store.InsertPoint(4, "T", 1, 4, 4);
         r.s.TrackName = "Coast";
         EXPECT_TRUE(r.store.DeleteTrack()) << "a delete nests inside the open transaction";
         EXPECT_EQ(r.store.ListTracks(), (std::vector<std::string>{"C:\\Maps", "O'Brien", "T"}));
         r.store.RollbackTrans();
         ASSERT_TRUE(r.store.LoadBranch("T", 1));
         EXPECT_EQ(r.s.PointsX, (std::vector<double>{1, 3}));
         EXPECT_EQ(Rows(r, "tratto='Coast'"), 3);
     }},
    {"a table of its own making",
     [](StoreRig& r, bool server) {
         // Columns in another order; on SQLite as text too, as a CSV import makes them.
         r.connection().Execute("DROP TABLE TESMO");
         r.connection().Execute(server ? "CREATE TABLE TESMO (X DOUBLE PRECISION, Y DOUBLE PRECISION, ramo SMALLINT, "
                                         "tratto TEXT, ordinale INTEGER)"
                                       : "CREATE TABLE TESMO (X TEXT, Y TEXT, ramo TEXT, tratto TEXT, ordinale TEXT)");
         for (std::int16_t branch = 1; branch <= 9; ++branch) r.store.InsertPoint(branch - 1, "Walk", branch, branch, 0);
         // Written by hand into a text column: " 2" and "2.0" are branch 2 too.
         if (!server) r.connection().Execute("UPDATE TESMO SET ramo=' 2' WHERE ordinale='1'");
         r.store.InsertPoint(9, "Walk", 10, 9, 0);
         r.store.InsertPoint(10, "Walk", 10, 10, 0);
         EXPECT_EQ(r.store.CountBranches("Walk"), 10);
         ASSERT_TRUE(r.store.LoadBranch("Walk", 2)) << r.s.ControlError;
         ASSERT_TRUE(r.store.LoadBranch("Walk", 10)) << r.s.ControlError;
         EXPECT_EQ(r.s.PointsX, (std::vector<double>{9, 10}));
         const std::string csv = NewFolder() + "one.csv";
         std::ofstream(csv) << "1,1,5,6\n";
         std::ostringstream out, err;
         EXPECT_EQ(tool::Run({"import", r.location, csv, "Walk"}, out, err), 0) << err.str();
         EXPECT_EQ(out.str(), "imported 1 points into 'Walk' as branch 11\n");
         const TrackStore::NextBranch next = r.store.FindNextBranch("Walk");
         EXPECT_EQ(next.branch, 12);
         EXPECT_EQ(next.lastOrdinal, 11);
     }},
    {"names stored, listed, loaded and deleted exactly",
     [](StoreRig& r, bool) {
         std::vector<std::string> names = {"O'Neil's \"quoted\" way", "Strada dell'Étoile — 東京", std::string(10000, 'n'),
                                           "'; DROP TABLE TESMO; --", "x' OR '1'='1", " ", "%_*"};
         for (const std::string& name : names) r.Add({{1, name, 1, 1, 0}, {2, name, 1, 2, 5}});
         EXPECT_EQ(r.store.ListTracks().size(), names.size() + 3);
         names.insert(names.end(), {"O'Brien", "C:\\Maps"});
         for (const std::string& name : names) {
             r.s.TrackName = name;
             ASSERT_TRUE(r.store.LoadBranch(name, 1)) << name.substr(0, 30);
             EXPECT_TRUE(r.store.DeleteTrack()) << r.s.ControlError;
             EXPECT_FALSE(r.store.LoadBranch(name, 1));
         }
         EXPECT_EQ(r.store.ListTracks(), std::vector<std::string>{"Coast"});
         EXPECT_EQ(Rows(r, "tratto='Coast'"), 3);
     }},
    {"a failed delete changes nothing",
     [](StoreRig& r, bool server) {
         if (server) {
             r.connection().Execute("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN "
                                    "IF OLD.ordinale = 5 THEN RAISE EXCEPTION 'this row stays'; END IF; RETURN OLD; END$$");
             r.connection().Execute("CREATE TRIGGER refuse BEFORE DELETE ON TESMO FOR EACH ROW EXECUTE FUNCTION refuse()");
         } else {
             r.connection().Execute("CREATE TRIGGER refuse BEFORE DELETE ON TESMO WHEN old.ordinale = 5 "
                                    "BEGIN SELECT RAISE(ABORT, 'this row stays'); END");
         }
         r.s.TrackName = "O'Brien";
         EXPECT_FALSE(r.store.DeleteTrack());
         EXPECT_NE(r.s.ControlError.find("this row stays"), std::string::npos) << r.s.ControlError;
         EXPECT_EQ(Rows(r, "tratto='O''Brien'"), 5);
         EXPECT_TRUE(r.fakes.prompts.calls.empty()) << "nothing is shown";
         r.store.BeginTrans();
         r.store.InsertPoint(10, "O'Brien", 4, 1, 1);
         EXPECT_FALSE(r.store.DeleteTrack());
         r.store.CommitTrans();
         EXPECT_EQ(Rows(r, "tratto='O''Brien'"), 6) << "a delete failing inside an open creation keeps its rows";
     }},
    {"the index, made with the store and again when missing",
     [](StoreRig& r, bool server) {
         EXPECT_TRUE(Indexed(r, server));
         r.connection().Execute("DROP INDEX TESMO_TRACK");
         r.store.OpenDatabase();
         EXPECT_TRUE(Indexed(r, server));
         EXPECT_FALSE(r.store.InTransaction());
         if (server) return;
         // The names are looked up in the index, never read from every row.
         auto plan = r.connection().OpenRecordSet("EXPLAIN QUERY PLAN " + TrackStore::NamesStatement("Coast", true));
         int reads = 0;
         for (plan->MoveFirst(); !plan->AtEnd(); plan->MoveNext()) {
             const std::string step = plan->Field("detail").toString();
             if (step.find(" tesmo") == std::string::npos) continue;
             ++reads;
             EXPECT_TRUE(step.starts_with("SEARCH tesmo USING COVERING INDEX TESMO_TRACK")) << step;
         }
         EXPECT_EQ(reads, 3);
     }},
    {"a store another client is writing opens without waiting for the index",
     [](StoreRig& r, bool server) {
         r.connection().Execute("DROP INDEX TESMO_TRACK");
         const auto other = StoreEngine::Open(r.location);
         other->BeginTrans();
         other->Execute(TrackStore::InsertStatement(1, "Other", 1, 1, 1));
         r.store.OpenDatabase();
         EXPECT_FALSE(r.s.DbFailed);
         EXPECT_FALSE(r.store.InTransaction());
         EXPECT_FALSE(Indexed(r, server));
         ASSERT_TRUE(r.store.LoadBranch("Coast", 1)) << r.s.ControlError;
         other->CommitTrans();
         r.store.OpenDatabase();
         EXPECT_TRUE(Indexed(r, server)) << "at the next opening";
     }},
    {"a read-only store without the index opens and plays",
     [](StoreRig& r, bool server) {
         r.connection().Execute("DROP INDEX TESMO_TRACK");
         if (server) {
             const std::string database = r.location.substr(r.location.rfind('=') + 1);
             r.connection().Execute("ALTER DATABASE " + database + " SET default_transaction_read_only = on");
         } else {
             r.store.CloseDatabase();
             // A file format version the engine may read but not write.
             std::fstream file(r.location, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(18);
             file.put('\3');
         }
         r.store.OpenDatabase();
         EXPECT_FALSE(r.s.DbFailed);
         EXPECT_FALSE(r.store.InTransaction());
         ASSERT_TRUE(r.store.LoadBranch("O'Brien", 2)) << r.s.ControlError;
         EXPECT_EQ(r.s.PointsX, (std::vector<double>{5, 6, 7}));
         EXPECT_EQ(r.store.ListTracks(), (std::vector<std::string>{"C:\\Maps", "Coast", "O'Brien"}));
         EXPECT_FALSE(Indexed(r, server));
         EXPECT_NE(ErrorOf([&] { r.store.InsertPoint(10, "O'Brien", 4, 1, 1); }), 0) << "read-only indeed";
     }},
    {"tesmo-tracks stats",
     [](StoreRig& r, bool server) {
         // Counts are whole numbers on both engines, whatever their width; names of fields in any case.
         auto rows = r.connection().OpenRecordSet("SELECT COUNT(*) AS n, MAX(ramo) AS b FROM TESMO");
         EXPECT_EQ(rows->Field("n"), Variant(static_cast<std::int32_t>(kTracks.size())));
         EXPECT_EQ(rows->Field("B"), Variant(std::int32_t{3}));
         for (const std::string index : {"yes", "no"}) {
             if (index == "no") r.connection().Execute("DROP INDEX TESMO_TRACK");
             std::ostringstream out, err;
             EXPECT_EQ(tool::Run({"stats", r.location}, out, err), 0) << err.str();
             const std::string text = out.str();
             // On the server, the size of the table with its indexes.
             const auto at = text.find("size\t") + 5;
             const std::string size = server ? text.substr(at, text.find(' ', at) - at)
                                             : std::to_string(std::filesystem::file_size(r.location));
             EXPECT_GT(std::atoll(size.c_str()), 0) << text;
             EXPECT_EQ(text, "rows\t9\ntracks\t3\nsize\t" + size + " bytes\nindex\t" + index + "\n");
         }
     }},
    {"statements that do not fit the table",
     [](StoreRig& r, bool) {
         std::string said;
         EXPECT_EQ(ErrorOf([&] { r.connection().OpenRecordSet("SELECT nothing FROM TESMO"); }, &said), kEngineFailure);
         EXPECT_FALSE(said.empty()) << "the engine's own text";
         // A table short of a column opens, and each statement of the store fails on it.
         r.connection().Execute("DROP TABLE TESMO");
         r.connection().Execute("CREATE TABLE TESMO (ordinale INTEGER, tratto TEXT, ramo SMALLINT, X REAL)");
         r.store.OpenDatabase();
         EXPECT_FALSE(r.s.DbFailed);
         EXPECT_EQ(r.store.CountBranches("Coast"), 1);
         EXPECT_FALSE(r.store.LoadBranch("Coast", 1));
         EXPECT_EQ(ErrorOf([&] { r.store.InsertPoint(1, "Coast", 1, 0, 0); }), kEngineFailure)
             << "the generic failure creation reports as wrong fields";
     }},
    {"failures and a pause inside a transaction",
     [](StoreRig& r, bool server) {
         // A failed statement undoes itself only; the track being written goes on.
         r.connection().Execute(server ? "ALTER TABLE TESMO ADD CONSTRAINT east CHECK (X >= 0)"
                                       : "CREATE TRIGGER east BEFORE INSERT ON TESMO WHEN NEW.X < 0 "
                                         "BEGIN SELECT RAISE(ABORT, 'west of the map'); END");
         r.store.BeginTrans();
         r.store.InsertPoint(1, "T", 1, 1, 1);
         EXPECT_EQ(ErrorOf([&] { r.connection().Execute("INSERT INTO TESMO VALUES (1, 2, 3, 4, 5, 6)"); }), kEngineFailure);
         EXPECT_NE(ErrorOf([&] { r.store.InsertPoint(2, "T", 1, -5, 2); }), 0);
         // Longer than the server ends idle transactions after, by its database's default.
         std::this_thread::sleep_for(std::chrono::milliseconds(server ? 500 : 0));
         r.store.InsertPoint(3, "T", 1, 3, 3);
         EXPECT_TRUE(r.store.InTransaction());
         EXPECT_EQ(ErrorOf([&] { r.store.CommitTrans(); }), 0);
         ASSERT_TRUE(r.store.LoadBranch("T", 1));
         EXPECT_EQ(r.s.PointsX, (std::vector<double>{1, 3}));
     }},
    {"a connection lost between two reads",
     [](StoreRig& r, bool server) {
         if (server) {
             const auto pid = r.connection().OpenRecordSet("SELECT pg_backend_pid() AS p")->Field("p").toString();
             StoreEngine::Open(r.location)->OpenRecordSet("SELECT pg_terminate_backend(" + pid + ")");
         }
         // Made again (a server restarted, say), so that the control does not stay blind.
         EXPECT_EQ(r.store.ListTracks().size(), 3u);
     }},
    {"a store that cannot be opened",
     [](StoreRig& r, bool server) {
         const std::string missing = server ? ServerConnection(ClusterFolder(), "no_such_database")
                                            : r.s.AppFolder + "Missing.mdb";
         const int number = ErrorOf([&] { StoreEngine::Open(missing); });
         EXPECT_NE(number, 0);
         EXPECT_NE(number, kEngineFailure);
         if (!server) return;
         // A password in the connection string never shows in what is reported: not by the
         // engine, the control or tesmo-tracks, also when libpq cannot read the string, and
         // a text meant for a server never becomes a file.
         for (const std::string& store : std::vector<std::string>{
                  "postgresql://postgres:s3cret@/no_such_database?host=" + ClusterFolder(),
               "postgresql://postgres:s3%zzcret@/postgres?host=" + ClusterFolder(),
               "password=my s3cret host=" + ClusterFolder(), "password=s3cret dbname=no_such_database host=" + ClusterFolder(),
               "Host=" + ClusterFolder() + " Password=s3cret dbname=postgres", "jdbc:postgresql://localhost/db?password=s3cret",
               "postgresql+psycopg://postgres:s3cret@localhost/db", "postgresql:/db?password=s3cret",
               "pgsql://postgres:s3cret@localhost/db", "Server=localhost;User Id=u;Password = s3cret",
               "Driver={PostgreSQL};Server=localhost;Pwd=s3cret", "\nhost=localhost password = s3cret",
               "postgresql://postgres:s3/cret@localhost/db", "postgresql://postgres:s3@cret@localhost/db",
               "password=e dbname=no_such_database user=postgres host=" + ClusterFolder()}) {
             std::string said;
             ErrorOf([&] { StoreEngine::Open(store); }, &said);
             Rig user;
             user.database = StoreEngine(store);
             user.start();
             for (const PromptCall& call : user.prompts.calls) said += call.text;
             std::ostringstream out, err;
             tool::Run({"list", store}, out, err);
             said += out.str() + err.str();
             EXPECT_EQ(said.find("s3"), std::string::npos) << said;
             EXPECT_EQ(said.find("**"), std::string::npos) << said;
             EXPECT_FALSE(said.empty()) << store;
             EXPECT_FALSE(std::filesystem::exists(store)) << store;
         }
     }},
    {"tesmo-tracks on the store",
     [](StoreRig& r, bool server) {
         // The server's store also as a URI, the form hosts are most often given.
         const std::string store =
             server ? "postgresql://postgres@/" + r.location.substr(r.location.rfind('=') + 1) + "?host=" + ClusterFolder()
                    : r.location;
         const std::string csv = NewFolder() + "in.csv";
         std::ofstream(csv) << "ramo,ordinale,X,Y\n1,1,5,6\n1,2,7.5,8\n";
         std::ostringstream out, err;
         EXPECT_EQ(tool::Run({"init", store}, out, err), server ? 0 : 1) << err.str();
         EXPECT_EQ(tool::Run({"import", store, csv, "O'Brien"}, out, err), 0) << err.str();
         out.str("");
         EXPECT_EQ(tool::Run({"list", store}, out, err), 0) << err.str();
         EXPECT_EQ(out.str(), "C:\\Maps\t1 branches\t1 points\nCoast\t2 branches\t3 points\nO'Brien\t4 branches\t7 points\n");
         out.str("");
         EXPECT_EQ(tool::Run({"export", store, "O'Brien"}, out, err), 0) << err.str();
         EXPECT_NE(out.str().find("\n4,10,5,6\n4,11,7.5,8\n"), std::string::npos) << out.str();
         EXPECT_EQ(out.str().find("postgres@"), std::string::npos);
     }},
};

class Engines : public ::testing::TestWithParam<const char*> {};

TEST_P(Engines, TheStoreBehavesTheSame) {
    const bool server = GetParam() == std::string("postgresql");
    if (server && ClusterFolder().empty()) GTEST_SKIP() << "no test cluster (TESMO_PG_DIR)";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        StoreRig rig(GetParam());
        rig.Add(kTracks);
        c.run(rig, server);
    }
}

INSTANTIATE_TEST_SUITE_P(, Engines, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tesmo::test
