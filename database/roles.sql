-- Cluster roles of the suite. Run by database/migrate on the postgres database before any
-- schema file; safe to run again (and by two builds at once: a role created in between is
-- taken as it is).
--
--   tresk       owner of the suite's schemas; the module never writes audit rows for it
--   tresk_user  holds the rights of the suite's users; granted by membership, so a client
--               runs SET ROLE tresk_user with no password anywhere
--   fiscal      the demo and test tax user
--
-- No role has a password: the private cluster trusts its own socket.

do $$
begin
  begin
    create role tresk login;
  exception when duplicate_object then
    null;
  end;
  begin
    create role tresk_user nologin;
  exception when duplicate_object then
    null;
  end;
  begin
    create role fiscal login;
  exception when duplicate_object then
    null;
  end;
end
$$;

-- Attributes are set every time, so a role left over from an older build is brought in line.
alter role tresk login nosuperuser nocreatedb nocreaterole inherit password null;
alter role tresk_user nologin nosuperuser nocreatedb nocreaterole inherit password null;
alter role fiscal login nosuperuser nocreatedb nocreaterole inherit password null;

do $$
begin
  if not exists (select 1
                   from pg_auth_members m
                   join pg_roles r on r.oid = m.roleid
                   join pg_roles u on u.oid = m.member
                  where r.rolname = 'tresk_user' and u.rolname = 'fiscal') then
    grant tresk_user to fiscal;
  end if;
end
$$;

-- Role settings hold in every database of the cluster, also in the test databases cloned from
-- the template (a clone does not inherit ALTER DATABASE settings).
alter role tresk set datestyle = 'ISO, DMY';
alter role fiscal set datestyle = 'ISO, DMY';
