// Loading a file's routes into its table of the routes database: one
// transaction per load, statements that insert many rows a step, the
// connection's lock held for the whole load.
#ifndef TAVIK_STORE_LOADING_H_
#define TAVIK_STORE_LOADING_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "common/prefix.h"
#include "store/databases.h"

// Loads `routes`, the first file's, into the text table tbl_routes_1 of
// `store` (`firstFile` true) or the second file's into tbl_routes_2, in one
// transaction, and once committed points textTable1 or textTable2 at them.
// Returns false, the load rolled back and the failure in `failure`, when any
// step fails (the transaction, the statement, an insert, the commit).
bool blInsertRoutes(RouteStore& store, const RouteList& routes, bool firstFile,
                    StoreError* failure);

// The routes of `routes` that an address table takes (see blInsertIPRoutes),
// in order, with their integers. Safe on any thread.
AddressRows addressRoutes(const RouteList& routes);

// Loads `rows` (addressRoutes of that file's routes) into the address table
// of the first file (`firstFile` true) or of the second, as blInsertIPRoutes,
// and once committed keeps them as addressTable1 or addressTable2, and
// `ipv6Rows` (ipv6Routes of the same routes) as ipv6Table1 or ipv6Table2.
bool insertAddressRoutes(RouteStore& store, bool firstFile, AddressRows rows, Ipv6Rows ipv6Rows,
                         StoreError* failure);

// The IPv6 routes of `routes` (canonical texts with a length of 0 to 128), in
// order, with their integers; every other text is left out. Safe on any
// thread.
Ipv6Rows ipv6Routes(const RouteList& routes);

// Loads `routes`, the first file's, into the address table tbl_routes_1 of
// `store` (`firstFile` true) or the second file's into tbl_routes_2: the address and
// the mask of its length as integers (first octet in the least significant
// byte) and the text. A text that is no address with a length, or whose length
// has no mask (above 32, or written with a leading zero), is not loaded.
// Returns false, rolling the load back, when any step fails, as above.
bool blInsertIPRoutes(RouteStore& store, const RouteList& routes, bool firstFile,
                      StoreError* failure);

// The integers that an address table holds for a route of `prefix`: its
// address and the mask of its length, each o1 + (o2 << 8) + (o3 << 16) +
// (o4 << 24) of its octets as written. False for a route that is not loaded
// (no address with a length, a length without a mask, or an IPv6 route).
bool routeIntegers(const Prefix& prefix, int64_t* ip, int64_t* mask);

// The dotted mask of a prefix length written as "0" to "32"; empty text for
// any other text. The text lives as long as the process.
std::string_view strPrefix2Mask(std::string_view length);

#endif  // TAVIK_STORE_LOADING_H_
