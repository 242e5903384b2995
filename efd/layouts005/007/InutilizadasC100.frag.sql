-- voided NF-e numbers of the company
select 'C100', '1',
